/*
 * Shows the reminder when the screen is free and the schedule agrees, and counts how the player
 * answers it. OnStart loads the settings and the saved counters into the one shared reminder.
 * TryDisplayEyeToggleTooltip checks, waits and checks again before it shows the bubble and saves.
 * OnEyeTogglePress closes the bubble and, in the forced phase, can move the schedule on by one
 * entry.
 */
#include "tutorial/tooltips/tooltip_eye_toggle.hpp"

#include "core/config/remote_json.hpp"
#include "core/data/a.hpp"
#include "core/data/data.hpp"
#include "core/data/saved_json.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "meta/customization/customization_manager.hpp"
#include "meta/locations/location_progress_bar.hpp"
#include "meta/upgrades/upgrade_panel_holder.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "tutorial/hints/interruptions.hpp"
#include "tutorial/tooltips/eye_toggle_schedule.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"

namespace game {
namespace {

constexpr float kDelayAfterUpgradesClose = 0.2f;
constexpr float kDelayAfterTaskSelect = 0.3f;

// One for the whole run.
struct Reminder {
  EyeToggleSchedule schedule;
  bool isActive = false;
  bool canDisplayToggle = false;
  bool wasActiveThisLevel = false;
  bool forcedPressAdded = false;
};
Global<Reminder> reminder;

int CurrentLevel() { return Game::Instance()->Data().Profile().CurrentLevel(); }

// Stays true until another kind is asked for, so a press counts as an answer even if the bubble is
// already gone.
bool IsLastTooltip() {
  return TooltipManager::Instance && TooltipManager::Instance->lastType == TooltipType::TUTORIAL_EYE_TOGGLE;
}

bool IsScreenFree(const Upgrades_Manager& upgrades) {
  return !Customization_Manager::isPanelActive && !Upgrade_Panel_Holder::isPanelActive && !IsMenuPanelOpen() &&
         upgrades.eye_button_on && upgrades.eye_button_on->IsActive();
}

void Save() { V::SaveRecord(A::TUTORIAL_EYE_TOGGLE, reminder->schedule.saveData); }

bool MayDisplay(const Upgrades_Manager& upgrades) {
  const auto bar = upgrades.locationProgressBar;
  if (!reminder->isActive || !reminder->canDisplayToggle) return false;
  if (!bar || bar->currentValue < reminder->schedule.data.minTasksRequired) return false;
  // Once the schedule says no, the flag stays off and later calls return above until OnStart sets
  // it again. Too few finished tasks leave it on.
  reminder->canDisplayToggle = reminder->schedule.IsDue(CurrentLevel());
  return reminder->canDisplayToggle && IsScreenFree(upgrades);
}

}  // namespace

void TooltipEyeToggle::OnStart() {
  EyeToggleSchedule& schedule = reminder->schedule;
  // The defaults have two empty lists, so WereAllShown is true at once and OnStart returns before
  // it switches the reminder on.
  schedule.data = kit::Pellora::gameConfig().tooltip_eye_toggle.empty()
                      ? EyeToggleTooltipData{}
                      : ReadRemoteJson<EyeToggleTooltipData>("tooltip_eye_toggle");
  schedule.saveData =
      V::GetRecord<EyeToggleTooltipSaveData>(A::TUTORIAL_EYE_TOGGLE).value_or(EyeToggleTooltipSaveData{});
  if (schedule.IsPressLimitReached() || schedule.WereAllShown()) return;
  reminder->isActive = true;
  reminder->canDisplayToggle = true;
}

void TooltipEyeToggle::OnEnable() {
  if (!Upgrade_Panel_Holder::isPanelActive) After(kDelayAfterTaskSelect, TryDisplayEyeToggleTooltip);
}

void TooltipEyeToggle::OnDisable() {
  if (reminder->isActive && IsLastTooltip()) TooltipManager::TryStop();
}

void TooltipEyeToggle::TryDisplayEyeToggleTooltip() {
  const auto upgrades = Upgrades_Manager::Instance;
  if (!upgrades || !Game::IsReady() || !MayDisplay(*upgrades)) return;
  // A panel may open during the wait, hence the second MayDisplay.
  upgrades->After(kDelayAfterUpgradesClose, [upgrades] {
    if (!MayDisplay(*upgrades)) return;
    TooltipManager::TryStart(TooltipType::TUTORIAL_EYE_TOGGLE, upgrades->eye_button_on);
    ++reminder->schedule.saveData.currentReminderCount;
    reminder->schedule.saveData.lastReminderOnLvl = CurrentLevel();
    Save();
  });
}

void TooltipEyeToggle::OnEyeTogglePress() {
  if (IsLastTooltip()) {
    reminder->wasActiveThisLevel = true;
    reminder->canDisplayToggle = false;
    TooltipManager::TryStop();
  }
  EyeToggleSchedule& schedule = reminder->schedule;
  if (schedule.IsPressLimitReached()) return;
  ++schedule.saveData.totalPressCount;
  // A press moves the schedule on only if it answered a reminder, if forcedPressAdded isn't set
  // yet and if forced entries are left.
  if (!reminder->wasActiveThisLevel || reminder->forcedPressAdded || !schedule.IsInForcedPhase()) return;
  reminder->forcedPressAdded = true;
  ++schedule.saveData.forcedPressedCount;
  // The plain list is indexed by this count, so it has to begin at its first entry when the forced
  // phase ends.
  schedule.saveData.currentReminderCount = 0;
  Save();
}

}  // namespace game
