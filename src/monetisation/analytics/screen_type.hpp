// The screens that the analytics know.
#pragma once

namespace game {

enum class ScreenType {
  NONE,
  UPGRADES,
  CUSTOMIZATION,
  INAPP,
  LOCATIONS,
  SETTINGS,
  SETTINGS_HOTKEY,
  HOME,
  TASKS,
  GEMS,
  REFILL_HEARTS,
  VIP,
  VIP_REWARDS,
  PERK_SELECTION,
  BACKPACK,
  EXIT_LEVEL,
  TUTORIAL,
  NEW_MECHANICS,
  TABLE_FULL,
  LEVEL_COMPLETE,
  NEW_LOCATION,
  EYE,
  DEBUG,
  PUZZLE,
  RATE_APP,
};

}  // namespace game
