// The general button: press scale, click sounds, an anti-spam lock, a pulse, and the look of a footer tab.
#pragma once

#include "engine/widgets/pointer.hpp"
#include "ui/buttons/button_press_animation.hpp"

namespace engine {
struct PointerEvent;
}

namespace game {

class SoundEffect;
enum class ViewTransitionTypes;

class UI_BUTTON final : public Component, public TapGate {
 public:
  Event<> buttonPress;
  // Raised on every accepted click, also while the lock holds.
  Event<> visualPress;

  // The part that shrinks under the finger; the button itself when unset.
  Ref<Node> customSprite;
  bool isOneTimePush = false;
  bool havesPulseAnim = false;
  bool isInteractive = true;
  bool isLogicEnabled = true;
  bool is_customization_option = false;
  bool is_locked = false;
  bool simple_click = true;
  // Played on a click when set.
  SoundEffect* addonSound = nullptr;
  // Receives the drags that start on the button.
  Ref<ScrollView> _parentScrollRect;

  // As a footer tab.
  ViewTransitionTypes type{};
  // The footer bar untoggles the other tabs here.
  Callback<UI_BUTTON&> untoggleOthers;
  // Two siblings, centred on the same point.
  Ref<Node> toggle_Panel;
  Ref<Node> icon;
  bool toggled = false;

  void DoEvent();
  bool TakesTaps() const override { return isLogicEnabled; }
  void Resize();
  void DoAction();
  void Pulse();
  ViewTransitionTypes GetFooterType() const { return type; }
  void ToggleFooterSequence();
  void UntoggleFooterSequence();

  static constexpr Vec2 kPositionUntoggled{0, 24};
  static constexpr Vec2 kSizeUntoggled{220, 220};

 private:
  void OnAttach() override;
  void OnStart() override;
  void ForwardDrags();
  void PlayClickSounds() const;
  ButtonPressAnimation PressAnimation() const;

  Ref<Node> _holderThis;
  bool _isResized = false;
  bool _areWaitingForAntiSpamTimer = false;
  bool _isDragInProgress = false;
  bool _skipOneDoEvent = false;
};

struct UIButtonReferences {
  Ref<UI_BUTTON> _positive;
  Ref<UI_BUTTON> _negative;
};

}  // namespace game
