/*
 * Reads a scenario from configuration text and accepts it only if every step is a perk pick or a
 * value from 0 to PuzzleDifficulty::MASTER.
 */
#include "level/scenario/scenario_data.hpp"

#include "engine/data/records.hpp"
#include "level/content/puzzle_difficulty.hpp"

namespace game {
namespace {

struct ScenarioConfigurationsData {
  std::vector<std::optional<ScenarioData>> _scnr;
};
BOOST_DESCRIBE_STRUCT(ScenarioConfigurationsData, (), (_scnr))

bool IsKnownStep(int step) {
  return step == kPerkPickStep || (step >= 0 && step <= static_cast<int>(PuzzleDifficulty::MASTER));
}

}  // namespace

int ScenarioData::StageCount() const {
  return static_cast<int>(std::ssize(steps) - std::ranges::count(steps, kPerkPickStep));
}

std::optional<ScenarioData> ParseScenario(std::string_view text) {
  const auto configurations = engine::TryFromJson<ScenarioConfigurationsData>(text);
  if (!configurations || configurations->_scnr.empty()) return std::nullopt;
  const std::optional<ScenarioData>& first = configurations->_scnr.front();
  // A null first entry gives none, even if later ones are valid, and so does a single unknown step
  // among many.
  return first && std::ranges::all_of(first->steps, IsKnownStep) ? first : std::nullopt;
}

}  // namespace game
