// The map's need-gems panel, whose play button leads into the level where gems are earned.
#pragma once

#include "economy/refills/map_refill_panel.hpp"

namespace game {

class Hearth_Panel;
class ICondition;

class RefillGems_Panel final : public MapRefillPanel {
 public:
  static inline Ref<RefillGems_Panel> Instance;
  static inline Global<bool> isPanelActive;

  Ref<Node> play_btn;
  Ref<Node> close_btn;

  void Appear();
  // Master mode has no use for gems.
  void TryToCallAppear();

 private:
  void OnAttach() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
};

class RefillGems_Btn final : public Component {
 public:
  Ref<ICondition> tutorialCondition;
  Ref<RefillGems_Panel> refil_panel;
  Ref<Hearth_Panel> buy_heart_panel;
  // Closes the curtain.
  Event<> On_Haves_Hearts;

  void On_Click();

 private:
  void OnDisable() override;
};

// Starts hidden.
Ref<RefillGems_Panel> BuildRefillGems(Node& canvas, Ref<Hearth_Panel> buyHearts);

}  // namespace game
