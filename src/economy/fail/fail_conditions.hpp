// The guards of playing on and of restarting.
#pragma once

#include "ui/buttons/condition.hpp"

namespace game {

class Btn_Tooltip_Call;
class Panel_BuyHearts;
class Panel_PuzzleQuit;
class Panel_TableIsFull;

// Short of coins, it offers the shop, or else explains.
class Condition_EnoughMoney final : public BaseCondition {
 public:
  Condition_EnoughMoney(Ref<Panel_TableIsFull> panel, Ref<Btn_Tooltip_Call> tooltip)
      : pnl_tableIsFull(panel), tip(tooltip) {}

  bool IsValid() override;

 private:
  Ref<Panel_TableIsFull> pnl_tableIsFull;
  Ref<Btn_Tooltip_Call> tip;
};

// A restart never spends the last heart: it offers a refill instead.
class Condition_RestartHasEnoughHearts final : public BaseCondition {
 public:
  Condition_RestartHasEnoughHearts(Ref<Panel_PuzzleQuit> puzzleQuit, Ref<Panel_BuyHearts> buyHearts)
      : _panel_puzzleQuit(puzzleQuit), _panel_buyHearts(buyHearts) {}

  bool IsValid() override;

 private:
  Ref<Panel_PuzzleQuit> _panel_puzzleQuit;
  Ref<Panel_BuyHearts> _panel_buyHearts;
};

}  // namespace game
