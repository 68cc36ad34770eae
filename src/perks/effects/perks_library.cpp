#include "perks/effects/perks_library.hpp"

#include <algorithm>

#include "level/scenario/scenario_runner.hpp"
#include "perks/effects/perk_effects.hpp"

namespace game {

void PerksLibrary::OnCreate() {
  Instance = this;
  ScenarioRunner::PlayableStageChanged.Add(this, [](int stage) {
    if (stage == 0) perk_effects::EndAll();
  });
}

std::shared_ptr<const BasePerk> PerksLibrary::GetPerk(PERKS type) {
  if (!Instance) return nullptr;
  const auto found = std::ranges::find(Instance->COLLECTION, type, &BasePerk::type);
  return found == Instance->COLLECTION.end() ? nullptr : *found;
}

}  // namespace game
