#include "tools/editor/controller_show_scenarios_ledger.hpp"

#include "core/data/saved_json.hpp"

namespace game {
namespace {

struct Data_Scenario {
  std::vector<Json> scenario;
};
BOOST_DESCRIBE_STRUCT(Data_Scenario, (), (scenario))

struct ScenariosLedger {
  std::vector<Data_Scenario> scenarios;
};
BOOST_DESCRIBE_STRUCT(ScenariosLedger, (), (scenarios))

}  // namespace

void Controller_ShowScenariosLedger::ScenariosLedger_Load() {
  if (V::GetString(A::SCENARIOS_LEDGER).empty()) V::SaveRecord(A::SCENARIOS_LEDGER, ScenariosLedger{});
  const ScenariosLedger ledger = V::GetRecord<ScenariosLedger>(A::SCENARIOS_LEDGER).value_or(ScenariosLedger{});
  _content->DestroyChildren();
  for (std::size_t row = 0; row < ledger.scenarios.size(); ++row) Instantiate(_row, *_content);
}

}  // namespace game
