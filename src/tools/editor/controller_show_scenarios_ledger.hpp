// The editor's stored scenarios: their list, and the keys that change it. The game itself does not read them.
#pragma once

#include <boost/describe/class.hpp>

#include "core/prelude.hpp"

namespace game {

// A step. It carries no data.
struct Data_Scenario_Item {};
BOOST_DESCRIBE_STRUCT(Data_Scenario_Item, (), ())

struct Data_Scenario {
  std::vector<Data_Scenario_Item> scenario;
};
BOOST_DESCRIBE_STRUCT(Data_Scenario, (), (scenario))

struct ScenariosLedger {
  std::vector<Data_Scenario> scenarios;
};
BOOST_DESCRIBE_STRUCT(ScenariosLedger, (), (scenarios))

class Controller_ShowScenariosLedger : public Component {
 public:
  explicit Controller_ShowScenariosLedger(Ref<Node> content) : _content(content) {}

  // Reads the stored ledger and shows a row for each scenario.
  void ScenariosLedger_Load();
  // Stores an empty one.
  static ScenariosLedger ScenarioLedger_Create();

  const ScenariosLedger& ledger() const { return _ledger; }
  // None while the ledger is empty.
  std::optional<int> selected() const;
  void Store(const ScenariosLedger& changed, int select);

 private:
  void OnEnable() override { ScenariosLedger_Load(); }
  void ShowRows(int select);

  Ref<Node> _content;
  ScenariosLedger _ledger;
  int _selected = 0;
};

// Acts on the selected scenario, and stores each change at once.
class ScenariosModification : public Component {
 public:
  explicit ScenariosModification(Ref<Controller_ShowScenariosLedger> list) : _list(list) {}

  void Scenario_Create();
  void Scenario_Load() { _list->ScenariosLedger_Load(); }
  // One more step.
  void Scenario_Add();
  // The last step, or the scenario itself once it has none.
  void Scenario_Remove();
  // -1 is up the list, 1 down.
  void Scenario_Move(int dir);

 private:
  Ref<Controller_ShowScenariosLedger> _list;
};

}  // namespace game
