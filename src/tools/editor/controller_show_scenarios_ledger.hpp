// Lists the stored scenarios, a row for each. A scenario carries no data yet.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Controller_ShowScenariosLedger : public Component {
 public:
  Controller_ShowScenariosLedger(Template row, Ref<Node> content) : _row(std::move(row)), _content(content) {}

  void ScenariosLedger_Load();

 private:
  void OnEnable() override { ScenariosLedger_Load(); }

  Template _row;
  Ref<Node> _content;
};

}  // namespace game
