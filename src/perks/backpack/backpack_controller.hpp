// The backpack button: opens and closes the list of chosen perks, and counts the uses left in it.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Panel_Backpack;
class Panel_Reward;

class BackpackController final : public Component {
 public:
  static inline Event<> CLOSE;
  // 1 when a chosen card sets off for the backpack, 0 when it has arrived.
  static inline Event<int> VISUAL_CHANGE;
  static inline Event<int> LAYER_CHANGE;
  static inline Event<> LAYER_RESTORE;
  static inline Event<> INSERT;
  static inline Event<> REFRESH;

  static bool CanBackpackBeEnabled();
  static bool IsBackpackEnabled();

  Event<> Opened;
  bool isUnlocked = true;
  Ref<Panel_Backpack> _panel;
  Ref<Panel_Reward> _panelRewards;

  void Toggle();
  void Open();
  void Close();
  // The panel has gone, by whatever means.
  void Close_Auto();
  void Refresh();
};

}  // namespace game
