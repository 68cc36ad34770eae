// Which counters a pending gain flies to.
#pragma once

namespace game {

enum class PendingResourcePlacement { Home, InApp, LocationUnlock };

}  // namespace game
