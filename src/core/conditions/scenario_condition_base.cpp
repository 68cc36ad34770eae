/*
 * Evaluates reminder conditions against the running game: each Check reads the current state
 * afresh, so Game must be alive when it is called.
 */
#include "core/conditions/scenario_condition_base.hpp"

#include <fmt/format.h>
#include <stdexcept>

#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "engine/scene/clock.hpp"
#include "ui/input/input_model.hpp"

namespace game {

bool ScenarioConditionBase::CheckRelation(int value, int referenceValue, ValuesRelation relation) {
  switch (relation) {
    case ValuesRelation::Less:
      return value < referenceValue;
    case ValuesRelation::LessOrEquals:
      return value <= referenceValue;
    case ValuesRelation::Equals:
      return value == referenceValue;
    case ValuesRelation::MoreOrEquals:
      return value >= referenceValue;
    case ValuesRelation::More:
      return value > referenceValue;
    case ValuesRelation::NotEquals:
      return value != referenceValue;
  }
  // Reached only by a number cast to the enum that matches no member.
  throw std::logic_error(fmt::format("Relation {} not implemented", static_cast<int>(relation)));
}

bool AllHold(const ScenarioConditions& conditions) {
  // Stops at the first condition that fails. Each pointer is dereferenced, so the list must hold
  // no nulls.
  return std::ranges::all_of(conditions, [](const auto& condition) { return condition->Check(); });
}

bool NoInputTimeCondition::Check() const {
  // With 10 seconds, it holds from the tenth second after the last touch until the next one.
  return clocks::Time() - Game::Instance()->InputModel().LastTouchTime() >= _timeSeconds;
}

bool CurrentLevelCondition::Check() const {
  const int level = Game::Instance()->Data().Profile().CampaignLevel();
  return _from <= level && level <= _to;
}

}  // namespace game
