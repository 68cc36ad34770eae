// Reminder conditions on how full the belt is. Neither holds without a belt.
#pragma once

#include "core/conditions/scenario_condition_base.hpp"

namespace game {

// Compares the number of tiles now in the belt with the given value. It needs only the belt
// itself, so it can hold before the belt's settings are ready.
class ItemsInBeltCountCondition final : public ScenarioConditionBase {
 public:
  ItemsInBeltCountCondition(ValuesRelation relation, int value)
      : ScenarioConditionBase(ScenarioConditionType::ItemsInBeltCount), _relation(relation), _value(value) {}
  bool Check() const override;

 private:
  ValuesRelation _relation;
  int _value;
};

// Compares free slots instead, and stays false until the belt's settings are ready. Its type is
// named FreeSlotsInBeltCount, unlike the class.
class FreeItemsInBeltCountCondition final : public ScenarioConditionBase {
 public:
  FreeItemsInBeltCountCondition(ValuesRelation relation, int value)
      : ScenarioConditionBase(ScenarioConditionType::FreeSlotsInBeltCount), _relation(relation), _value(value) {}
  bool Check() const override;

 private:
  ValuesRelation _relation;
  int _value;
};

}  // namespace game
