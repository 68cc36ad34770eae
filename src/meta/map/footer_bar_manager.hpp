// The home screen's row of tabs: turns a press into a view change and shows which view is on.
#pragma once

#include "core/prelude.hpp"
#include "meta/camera/view_transition_types.hpp"

namespace game {

class UI_BUTTON;

class Footer_Bar_Manager : public Component {
 public:
  static constexpr int kRestingOrder = 10;
  // A preview has a bar of its own, which takes over when it is first shown.
  static inline Ref<Footer_Bar_Manager> Instance;

  void UntoggledOthers(const UI_BUTTON& uibc);
  void Toggle_Manager(bool value);
  void Toggle_Manager_Anim(bool value);

  Refs<UI_BUTTON> available_buttons;
  Ref<Canvas> footerCanvas;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnViewTransition(ViewTransitionTypes type);
  void FooterSorter(ViewTransitionTypes type);

  Tween changeSortingOrderTween;
};

}  // namespace game
