// The ways in which a level can end.
#pragma once

namespace game {

enum class LevelCompleteType {
  WIN,
  FAIL_BELTISFULL,
  FAIL_GIVEUP,
  FAIL_RESTART,
  FAIL_MANUALQUIT,
  FAIL_APPLICATIONQUIT,
  FAIL_DEBUG,
  WIN_DEBUG,
};

}  // namespace game
