/*
 * Turns textual rules into condition objects in two steps. Parse reads the type, then Make picks
 * the class and draws its arguments from Parameters, which throws on a bad value. Parse catches
 * that, reports it and answers with null, and the list versions skip what came back empty, so one
 * bad entry does not cost the others.
 */
#include "core/conditions/scenario_conditions_parser.hpp"

#include <fmt/format.h>
#include <stdexcept>

#include "board/hints/belt_count_conditions.hpp"
#include "core/logger.hpp"
#include "core/text/string_extension.hpp"
#include "engine/data/enum_names.hpp"
#include "perks/perks.hpp"

namespace game::ScenarioConditionsParser {
namespace {

constexpr char LogErrorPrefix[] = "Scenario condition parsing error:";

void Report(std::string_view problem) { Logger::Error(fmt::format("{} {}", LogErrorPrefix, problem)); }

// By a member's name or by any number.
template <class Enum>
std::optional<Enum> ParseMember(std::string_view text) {
  // "3" as a relation gives `MoreOrEquals`. The number is not checked against the members here, so
  // "9" also yields a value, and the callers have to deal with it.
  if (const auto number = StringExtension::TryParseInt(text)) return static_cast<Enum>(*number);
  return engine::EnumFromName<Enum>(text);
}

// Throws `std::invalid_argument` for a parameter that is missing or makes no sense.
struct Parameters {
  const std::string& At(std::size_t index) const {
    // Values beyond those a condition asks for are not looked at.
    if (index >= values.size()) throw std::invalid_argument(fmt::format("Value {} is missing.", index));
    return values[index];
  }
  int Integer(std::size_t index) const {
    const auto number = StringExtension::TryParseInt(At(index));
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not an integer.", At(index)));
    return *number;
  }
  ValuesRelation Relation(std::size_t index) const {
    const auto relation = ParseMember<ValuesRelation>(At(index));
    // Needed because a number is cast unchecked; without it CheckRelation would throw later,
    // during play, instead of the entry being refused here.
    if (!relation || *relation < ValuesRelation::Less || *relation > ValuesRelation::NotEquals) {
      throw std::invalid_argument(fmt::format("\"{}\" is not a relation.", At(index)));
    }
    return *relation;
  }

  // Only a reference: the condition's values must outlive this object, as they do during the call
  // in Parse.
  const std::vector<std::string>& values;
};

std::shared_ptr<ScenarioConditionBase> Make(ScenarioConditionType type, const Parameters& parameters) {
  switch (type) {
    case ScenarioConditionType::NoInputTime:
      return std::make_shared<NoInputTimeCondition>(parameters.Integer(0));
    case ScenarioConditionType::ItemsInBeltCount:
      // The relation comes first, then the number: "Less", "3".
      return std::make_shared<ItemsInBeltCountCondition>(parameters.Relation(0), parameters.Integer(1));
    case ScenarioConditionType::FreeSlotsInBeltCount:
      return std::make_shared<FreeItemsInBeltCountCondition>(parameters.Relation(0), parameters.Integer(1));
    case ScenarioConditionType::CurrentLevel:
      return std::make_shared<CurrentLevelCondition>(parameters.Integer(0), parameters.Integer(1));
  }
  // Reached when the type was given as a number that no member has.
  Report("not supported scenario condition type");
  return nullptr;
}

}  // namespace

std::shared_ptr<ScenarioConditionBase> Parse(const ScenarioCondition& condition) {
  const auto type = ParseMember<ScenarioConditionType>(condition.type);
  if (!type) {
    Report("can't parse condition type " + condition.type);
    return nullptr;
  }
  try {
    return Make(*type, {condition.values});
  } catch (const std::invalid_argument& error) {
    // Only `std::invalid_argument` is caught, so checks added to Parameters must throw that type.
    Report(fmt::format("error during parsing parameters for condition {}. {}", engine::EnumName(*type), error.what()));
    return nullptr;
  }
}

ScenarioConditions ParseConditions(const std::vector<ScenarioCondition>& conditions) {
  ScenarioConditions parsed;
  for (const ScenarioCondition& condition : conditions) {
    // Nulls are left out, which AllHold relies on; the rule then rests on its remaining
    // conditions.
    if (auto made = Parse(condition)) parsed.push_back(std::move(made));
  }
  return parsed;
}

std::vector<PerkConditionsPair> ParseConditions(const std::vector<DataLayer::PerkConditionsPair>& pairs) {
  std::vector<PerkConditionsPair> parsed;
  for (const auto& pair : pairs) {
    // A pair whose perk cannot be read is dropped whole, and its conditions are not parsed.
    if (const auto perk = ParseMember<PERKS>(pair.perkType)) {
      parsed.push_back({*perk, ParseConditions(pair.conditions)});
    } else {
      Report("can't parse perk type " + pair.perkType);
    }
  }
  return parsed;
}

}  // namespace game::ScenarioConditionsParser
