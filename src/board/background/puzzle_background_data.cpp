#include "board/background/puzzle_background_data.hpp"

#include "engine/data/records.hpp"

namespace game {
namespace {

// Pictures are named within board/backgrounds/.
struct AuthoredSet {
  // A location's id, "MASTER" or "NEGATIVE".
  std::string use;
  std::vector<std::string> backgrounds;
  std::string logo;
  float logoAlpha = 0;
};
BOOST_DESCRIBE_STRUCT(AuthoredSet, (), (use, backgrounds, logo, logoAlpha))

}  // namespace

std::vector<Puzzle_Background_Data> LocationBackgrounds(std::string_view locationName) {
  const auto picture = [](const std::string& name) { return Picture("board/backgrounds/" + name); };
  std::vector<Puzzle_Background_Data> sets;
  for (const AuthoredSet& authored : LoadRecord<std::vector<AuthoredSet>>("board/backgrounds.json")) {
    if (authored.use != locationName) continue;
    Puzzle_Background_Data& set = sets.emplace_back();
    for (const std::string& name : authored.backgrounds) set.background.push_back(picture(name));
    set.logo = picture(authored.logo);
    set.logos_fade = authored.logoAlpha;
  }
  return sets;
}

std::vector<Puzzle_Background_Data> MasterBackgrounds() { return LocationBackgrounds("MASTER"); }

std::vector<Puzzle_Background_Data> NegativeBackgrounds() { return LocationBackgrounds("NEGATIVE"); }

}  // namespace game
