// What makes hints and reminders stand back.
#pragma once

namespace game {

// The curtain is closing, or has not finished opening.
bool IsCurtainInTheWay();
// The shop, the hearts panel, the VIP reward, the debug panel or the next location's dialog.
bool IsBlockingPanelOpen();
// One of those, or the gems refill.
bool IsMenuPanelOpen();

}  // namespace game
