/*
 * Reads the authored sets from board/backgrounds.json and turns the wanted ones into pictures for
 * the board.
 */
#include "board/background/puzzle_background_data.hpp"

#include <algorithm>

#include "engine/data/records.hpp"

namespace game {
namespace {

// Pictures are named within board/backgrounds/.
struct AuthoredSet {
  std::string name;
  std::vector<std::string> backgrounds;
  std::string logo;
  float logoAlpha = 0;
};
BOOST_DESCRIBE_STRUCT(AuthoredSet, (), (name, backgrounds, logo, logoAlpha))

}  // namespace

std::vector<Puzzle_Background_Data> LoadBackgrounds(const std::vector<std::string>& names) {
  const auto picture = [](const std::string& name) { return Picture("board/backgrounds/" + name); };
  std::vector<Puzzle_Background_Data> sets;
  for (const AuthoredSet& authored : LoadRecord<std::vector<AuthoredSet>>("board/backgrounds.json")) {
    // Results follow the order of the file, not of names, and a name listed twice still gives its
    // set once.
    if (std::ranges::count(names, authored.name) == 0) continue;
    // Logo size and count limit are not authored and keep their defaults, 256 and 88.
    Puzzle_Background_Data& set = sets.emplace_back();
    for (const std::string& name : authored.backgrounds) set.background.push_back(picture(name));
    set.logo = picture(authored.logo);
    set.logos_fade = authored.logoAlpha;
  }
  return sets;
}

}  // namespace game
