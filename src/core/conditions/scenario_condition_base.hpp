// The conditions on which reminders show themselves. Those that count the belt's tiles are the board's.
#pragma once

#include <boost/describe/enum.hpp>
#include <memory>
#include <vector>

namespace game {

// Declared without its members, which is enough to store a value and keeps the perks header out of
// this one.
enum class PERKS;

// The parser accepts these by name or by number, so renaming or reordering members changes what
// existing configuration text means.
enum class ScenarioConditionType { NoInputTime, ItemsInBeltCount, FreeSlotsInBeltCount, CurrentLevel };
BOOST_DESCRIBE_ENUM(ScenarioConditionType, NoInputTime, ItemsInBeltCount, FreeSlotsInBeltCount, CurrentLevel)

enum class ValuesRelation { Less, LessOrEquals, Equals, MoreOrEquals, More, NotEquals };
// The parser takes `Less` and `NotEquals` as the ends of the valid range; a member added outside
// them would be refused.
BOOST_DESCRIBE_ENUM(ValuesRelation, Less, LessOrEquals, Equals, MoreOrEquals, More, NotEquals)

class ScenarioConditionBase {
 public:
  explicit ScenarioConditionBase(ScenarioConditionType type) : _type(type) {}
  virtual ~ScenarioConditionBase() = default;

  ScenarioConditionType Type() const { return _type; }
  virtual bool Check() const = 0;

 protected:
  // `value` is the left operand: 2, 3 and `Less` ask whether 2 < 3.
  static bool CheckRelation(int value, int referenceValue, ValuesRelation relation);

 private:
  ScenarioConditionType _type;
};

using ScenarioConditions = std::vector<std::shared_ptr<ScenarioConditionBase>>;

// True for an empty list.
bool AllHold(const ScenarioConditions& conditions);

struct PerkConditionsPair {
  // Has no default, so it must be given when a pair is made.
  PERKS _perkType;
  ScenarioConditions _conditions;
};

class NoInputTimeCondition final : public ScenarioConditionBase {
 public:
  explicit NoInputTimeCondition(int timeSeconds)
      : ScenarioConditionBase(ScenarioConditionType::NoInputTime), _timeSeconds(timeSeconds) {}
  bool Check() const override;

 private:
  int _timeSeconds;
};

// Campaign levels from 0, both ends included.
class CurrentLevelCondition final : public ScenarioConditionBase {
 public:
  // The ends are not put in order: with `from` above `to`, no level satisfies the condition.
  CurrentLevelCondition(int from, int to)
      : ScenarioConditionBase(ScenarioConditionType::CurrentLevel), _from(from), _to(to) {}
  bool Check() const override;

 private:
  int _from;
  int _to;
};

}  // namespace game
