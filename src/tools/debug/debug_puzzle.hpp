// The menu scene's debug panel.
#pragma once

#include "core/prelude.hpp"

namespace game {

class UserProfile;

class Debug_Puzzle : public Component {
 public:
  // Tooltips and tutorial reminders hold back while it is set.
  static inline Global<bool> isPanelActive;
  static inline Global<UserProfile*> _userProfile;
};

}  // namespace game
