// The views of the home screen.
#pragma once

namespace game {

enum class ViewTransitionTypes { HOME, UPGRADES, SETTINGS, INAPP, LOCATIONS, PREVIEW_HOME, PREVIEW_UPGRADES };

constexpr bool IsUpgradesView(ViewTransitionTypes view) {
  return view == ViewTransitionTypes::UPGRADES || view == ViewTransitionTypes::PREVIEW_UPGRADES;
}

}  // namespace game
