/*
 * Counts the finished props in the manager's list and shows the result on two meters at once. Each
 * check also refreshes the shared completion flag, which is set before the meters are told.
 */
#include "meta/locations/location_progress_bar.hpp"

#include <cmath>

#include "meta/progress_meter.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "meta/upgrades/upgrades_manager.hpp"

namespace game {

namespace {

constexpr float kSlideTime = 0.5f;

}  // namespace

// The bar sits on the same node as the manager.
void Location_Progress_Bar::OnCreate() { _manager = node().Get<Upgrades_Manager>(); }

void Location_Progress_Bar::OnUpdate() {
  // The rounded value goes to both labels each frame, so 41.6 reads "42%".
  if (!update) return;
  for (const auto& meter : {slide, slide_clone}) meter->SetLabel(std::to_string(std::lround(oldv)) + "%");
}

void Location_Progress_Bar::Check_For_Slider_Change() {
  CheckCompletedCondition();
  UpdateSlider(CalculateUpgrades(), static_cast<int>(_manager->upgrades_list.size()));
}

void Location_Progress_Bar::UpdateSlider(int done, int total) {
  currentValue = done;
  maximumValue = total;
  for (const auto& meter : {slide, slide_clone}) meter->Show(done, total, kSlideTime);
}

// A location that failed to load has no props, and must not count as finished.
void Location_Progress_Bar::CheckCompletedCondition() {
  const int total = static_cast<int>(_manager->upgrades_list.size());
  IsLevelCompleted = total > 0 && CalculateUpgrades() >= total;
}

// Buying is not enough: a prop counts once it is unlocked and has at least one customisation
// unlocked.
int Location_Progress_Bar::CalculateUpgrades() const {
  return static_cast<int>(std::ranges::count_if(_manager->upgrades_list, [](const auto& prop) {
    return prop->is_unlocked == 1 && prop->GetUnlockedCustomizationCount() > 0;
  }));
}

}  // namespace game
