// The two buy-hearts panels. Both start hidden.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Hearth_Panel;
class Panel_BuyHearts;

Ref<Hearth_Panel> BuildBuyHeartsOnMap(Node& canvas);
Ref<Panel_BuyHearts> BuildBuyHeartsInLevel(Node& canvas);

}  // namespace game
