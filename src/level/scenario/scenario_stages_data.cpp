/*
 * Keeps the level's stages in one saved record, indexed by stage. Changing a single stage loads
 * the whole record, edits it and writes it back, starting from an empty one if none is saved.
 */
#include "level/scenario/scenario_stages_data.hpp"

#include "core/data/saved_json.hpp"

namespace game {

std::optional<ScenarioStagesData> ScenarioStagesData::Load() {
  return V::GetRecord<ScenarioStagesData>(A::SCENARIO_DATA);
}

void ScenarioStagesData::Clear() { V::Remove(A::SCENARIO_DATA); }

void ScenarioStagesData::Save() const { V::SaveRecord(A::SCENARIO_DATA, *this); }

std::optional<PuzzleParameters> ScenarioStagesData::Stage(int stage) const {
  if (stage < 0 || stage >= std::ssize(stagesParameters) || stagesParameters[stage]._uid.empty()) return std::nullopt;
  return stagesParameters[stage];
}

void ScenarioStagesData::SetStage(int stage, PuzzleParameters parameters) {
  // Setting stage 2 in an empty list makes three entries; Stage() reports the two padded ones as
  // none.
  if (stage >= std::ssize(stagesParameters)) stagesParameters.resize(stage + 1);
  stagesParameters[stage] = std::move(parameters);
}

void ScenarioStagesData::Remember(int stage, PuzzleParameters parameters) {
  ScenarioStagesData saved = Load().value_or(ScenarioStagesData{});
  saved.SetStage(stage, std::move(parameters));
  saved.Save();
}

}  // namespace game
