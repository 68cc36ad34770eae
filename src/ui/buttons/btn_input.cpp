/*
 * Follows a press from pointer down to release and confirms only if it ends inside the button.
 * _pressed says a press is under way or still animating out, _inBounds that a release now would
 * count. Leaving the button starts the release animation, and coming back before it ends revives
 * the press.
 */
#include "ui/buttons/btn_input.hpp"

#include "audio/haptic_manager.hpp"
#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "engine/widgets/pointer.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "ui/buttons/btn_controller.hpp"
#include "ui/buttons/condition.hpp"

namespace game {

void Btn_Input::OnAttach() {
  const Ref<PointerTarget> target = node().GetOrAdd<PointerTarget>();
  const auto bind = [this](PointerTarget::Signal& signal, void (Btn_Input::*handler)()) {
    signal.Bind(this, [this, handler](const PointerEvent&) {
      // Checked at each event rather than at binding, so disabling the button silences handlers
      // that are already bound.
      if (enabled()) (this->*handler)();
    });
  };
  bind(target->down, &Btn_Input::Btn_Down);
  bind(target->up, &Btn_Input::Btn_Up);
  bind(target->enter, &Btn_Input::Btn_Enter);
  bind(target->exit, &Btn_Input::Btn_Exit);
}

void Btn_Input::OnEnable() {
  // A button that was hidden under the finger never saw its release.
  if (_pressed) _pressAnimation.Rest();
  _pressed = false;
  _inBounds = false;
}

void Btn_Input::Btn_Down() {
  // Taking over from a release that still runs ends that press first, so a quick second tap counts in full.
  _pressAnimation.PlayForward();
  _pressed = true;
  _inBounds = true;
  ERROR_TOOLTIP.Set(this, [this](TooltipType type) { TooltipManager::TryStart(type, node()); });
}

void Btn_Input::Btn_Enter() {
  if (_pressed) _inBounds = true;
}

void Btn_Input::Btn_Exit() {
  if (_pressed && std::exchange(_inBounds, false)) Release();
}

void Btn_Input::Btn_Up() {
  if (!_pressed) return;
  // Clearing the flag as it is read lets one press confirm at most once. Sound and haptics follow
  // even when a guard refuses.
  if (std::exchange(_inBounds, false)) {
    if (GuardsAgree()) Confirm();
    if (_loudClick) The::Sounds().uiClick.Play();
    if (_hapticClick) HapticManager::Haptics(0);
  }
  Release();
}

bool Btn_Input::GuardsAgree() const {
  Refs<ICondition> guards = node().GetAll<ICondition>();
  // Higher priorities are asked first, and equal ones keep their order on the node. all_of stops
  // at the first refusal, so later guards cause no tooltips or reports.
  std::ranges::stable_sort(guards, std::greater{}, [](const Ref<ICondition>& guard) { return guard->GetPriority(); });
  return std::ranges::all_of(guards, [](const Ref<ICondition>& guard) { return guard->IsValid(); });
}

void Btn_Input::Confirm() {
  if (controller) controller->ConfirmAction();
}

void Btn_Input::Release() {
  _pressAnimation.PlayBackwards([self = Ref<Btn_Input>(this)] {
    if (self) self->_pressed = false;
  });
}

}  // namespace game
