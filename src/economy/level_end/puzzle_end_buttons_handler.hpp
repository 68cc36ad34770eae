// Decides whether the finished screen offers Home, Next or both, and whether Home calls for attention.
#pragma once

#include "core/prelude.hpp"

namespace game {

class PuzzleEndButtonsHandler final : public Component {
 public:
  struct Parts {
    Ref<Node> homeButton;
    Ref<Node> nextLevelButton;
    Ref<Node> upgradeRedDot;
  };
  explicit PuzzleEndButtonsHandler(Parts parts) : _parts(parts) {}

  void ActivateHomeReminder(bool isActive) { _parts.upgradeRedDot->SetActive(isActive); }
  void TryStopReminderAppearanceCoroutine() { _reminder.Stop(); }

 private:
  void OnEnable() override;
  void OnDisable() override { TryStopReminderAppearanceCoroutine(); }
  Routine RemindOfUpgrade();

  Parts _parts;
  RoutineHandle _reminder;
};

}  // namespace game
