// The puzzle scene's debug panel.
#pragma once

#include "core/prelude.hpp"

namespace game {

class UserProfile;

class DebugPuzzleScene : public Component {
 public:
  // The panel refuses to open while it is set.
  static inline Global<bool> tempDisabled;

  // The switch of every developer tool.
  static bool IsDebugEnabledInRemote();
  static void InjectData(UserProfile& userProfile) { _userProfile = &userProfile; }

 private:
  static inline Global<UserProfile*> _userProfile;
};

}  // namespace game
