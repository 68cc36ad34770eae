/*
 * Puts a header, a level line and a season plate on a play button and fills them whenever the
 * component is enabled. The builder makes the new texts empty and hands them over; a change of
 * mode, level or season while the button stays enabled shows only at the next enabling.
 */
#include "tools/overlays/show_level_info.hpp"

#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "level/master/master_mode.hpp"

namespace game {

void ShowLevelInfo::OnEnable() {
  const bool isMaster = MasterMode::IsMasterMode();
  _parts.header->SetText(isMaster ? "Master" : "Start");
  // The stored level counts from 0, so 0 reads as Level 1.
  _parts.body->SetText(fmt::format("Level {}", Game::Instance()->Data().Profile().CurrentLevel() + 1));
  _parts.img->tone = isMaster ? theme::Tone::Violet : theme::Tone::Green;
  _parts.masterModeText->SetText(fmt::format("Season {}", MasterMode::GetCurrentSeason()));
  _parts.masterModeSeason->SetActive(isMaster);
}

void AddLevelInfo(const theme::ButtonView& playButton) {
  constexpr float kHeaderHeight = 62;
  Node& content = *playButton.label->node().parent();
  // The top margin of 62 - 8 = 54 leaves room above the label for the header.
  playButton.label->rect().SetPlace(place::Fill({.left = theme::kGap, .right = theme::kGap, .top = kHeaderHeight - 8}));
  Node& season =
      theme::Slab(*playButton.face, place::On(anchor::kTop, {280, 76}, {0, 30}), theme::Tone::Gold, theme::kRadius / 2)
          ->node();
  season.Get<theme::Plate>()->lip = 8;
  playButton.root->Add<ShowLevelInfo>(
      {.header = theme::Heading(content, "", {.size = theme::type::kSmall, .place = place::TopBand(kHeaderHeight, 10)}),
       .body = playButton.label,
       .img = playButton.plate,
       .masterModeSeason = season,
       .masterModeText =
           theme::Heading(season, "", {.size = theme::type::kTiny, .place = place::Fill({.bottom = 8})})});
}

}  // namespace game
