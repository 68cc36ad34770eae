// The three dialogs of a level that is going badly, linked to one another. All start hidden.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Panel_BuyHearts;
class Panel_PuzzleQuit;
class Panel_TableIsFull;

struct FailDialogs {
  Ref<Panel_TableIsFull> tableIsFull;
  Ref<Panel_PuzzleQuit> quit;
  Ref<Panel_BuyHearts> buyHearts;
};

FailDialogs BuildFailDialogs(Node& canvas);

}  // namespace game
