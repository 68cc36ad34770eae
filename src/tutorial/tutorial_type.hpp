// The tutorials, and the steps of theirs that analytics hears of.
#pragma once

namespace game {

enum class TutorialType {
  NONE,
  MATCH3,
  BOOSTER_UNDO,
  BOOSTER_SHUFFLE,
  BOOSTER_MOVE,
  BACKPACK_PERK,
  UPGRADE_BUY,
  UPGRADE_CUSTOMIZE,
  UPGRADE_PLAY,
  MATCH3_1,
  MATCH3_2,
  MATCH3_3,
};

}  // namespace game
