// Turns a press on a guarded button into a decision: asks the guards on its node, then confirms.
#pragma once

#include "engine/widgets/pointer.hpp"
#include "ui/buttons/button_press_animation.hpp"

namespace game {

class Btn_Controller;
enum class TooltipType;

class Btn_Input : public Component, public TapGate {
 public:
  // Shows a tooltip at the button pressed last.
  static inline Callback<TooltipType> ERROR_TOOLTIP;

  Btn_Input(Ref<Node> scaled, Ref<Btn_Controller> confirmed)
      : graphic(scaled), controller(confirmed), _pressAnimation(scaled) {}

  Ref<Node> graphic;
  Ref<Btn_Controller> controller;
  bool _loudClick = true;
  bool _hapticClick = true;

  void Btn_Down();
  void Btn_Up();
  void Btn_Enter();
  void Btn_Exit();
  virtual void Confirm();
  // A disabled one lets the touch stop on it and does nothing.
  bool TakesTaps() const override { return enabled(); }

 private:
  void OnAttach() override;
  void OnEnable() override;
  bool GuardsAgree() const;
  void Release();

  ButtonPressAnimation _pressAnimation;
  // Stays set until the release animation ends.
  bool _pressed = false;
  bool _inBounds = false;
};

}  // namespace game
