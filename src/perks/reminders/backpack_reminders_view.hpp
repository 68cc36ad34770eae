// The bubbles that pop up over the backpack to remind the idle player of a perk in it.
#pragma once

#include <limits>

#include "core/prelude.hpp"
#include "perks/perks.hpp"

namespace game {

class BackpackController;

class BackpackReminderView final : public Component {
 public:
  static constexpr float AnimationDurationSec = 0.3f;
  static constexpr float PulsationPeriodSec = 1;
  static constexpr float PulsationScale = 1.05f;

  explicit BackpackReminderView(Ref<Image> perkIcon) : _perkIcon(perkIcon) {}

  PERKS PerkType() const { return _perkType; }
  void Show(PERKS type, Ref<BackpackController> backpack, float lifetimeSec);
  void Hide();
  void OnButtonClick();

 private:
  static constexpr double kNever = std::numeric_limits<double>::max();

  void OnUpdate() override;
  void OnDisable() override { tween::Kill(node()); }
  void PulsateScaleUp();
  void PulsateScaleDown();
  // Points the bubble's tail at the backpack.
  void RecalculateRotation();

  Ref<Image> _perkIcon;
  Ref<BackpackController> _backpackController;
  PERKS _perkType = PERKS::PERK_UNKNOWN;
  double _hideTime = kNever;
};

// The bubbles become children of its node.
class BackpackRemindersView final : public Component {
 public:
  BackpackRemindersView(Template prototype, Ref<BackpackController> backpack)
      : _prototype(std::move(prototype)), _backpackController(backpack) {}

  void ActivatePerkReminder(PERKS type);
  void HideAllReminders();

 private:
  void OnCreate() override;
  void OnDisable() override { HideAllReminders(); }
  void OnBackpackOpened() { HideAllReminders(); }
  // Null while a bubble shows that perk.
  Ref<BackpackReminderView> TryGetReminderView(PERKS type);

  Template _prototype;
  Ref<BackpackController> _backpackController;
  Refs<BackpackReminderView> _views;
};

}  // namespace game
