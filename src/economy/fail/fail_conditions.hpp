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
  Condition_EnoughMoney(Ref<Panel_TableIsFull> panel, Ref<Btn_Tooltip_Call> tip) : _tableIsFull(panel), _tip(tip) {}

  bool IsValid() override;

 private:
  Ref<Panel_TableIsFull> _tableIsFull;
  Ref<Btn_Tooltip_Call> _tip;
};

// A restart never spends the last heart: it offers a refill instead.
class Condition_RestartHasEnoughHearts final : public BaseCondition {
 public:
  Condition_RestartHasEnoughHearts(Ref<Panel_PuzzleQuit> puzzleQuit, Ref<Panel_BuyHearts> buyHearts)
      : _puzzleQuit(puzzleQuit), _buyHearts(buyHearts) {}

  bool IsValid() override;

 private:
  Ref<Panel_PuzzleQuit> _puzzleQuit;
  Ref<Panel_BuyHearts> _buyHearts;
};

}  // namespace game
