// Everything that the game reports of the player. Each call gathers its own values from the running game.
#pragma once

#include <string>
#include <string_view>

#include "monetisation/analytics/level_complete_type.hpp"
#include "monetisation/analytics/screen_type.hpp"

namespace game {

class Element_Item_Perk;
class PerkSlot;
enum class BoosterType;
enum class ButtonType;
enum class PERKS;
enum class ResourceFlow;
enum class ResourceType;

namespace GameAnalytics {

void TrackScreenDisplay(ScreenType screen);
void TrackButtonClick(ButtonType button);
void TrackTutorialStep(std::string_view stepName);

// Levels and stages count from 1 here.
void TrackLevelStarted();
void TrackLevelCompleted(int level);
void TrackLevelFailed(int level, LevelCompleteType type);
void TrackStageStarted(int stage);
void TrackStageCompleted(int stage);
void TrackStageFailed(LevelCompleteType type);
void TrackBeltFull();
void TrackPlayOnUsed(int coinsSpent);
// Sends nothing when no level is being played.
void TrackLevelFailedOnApplicationQuitOrDebug(LevelCompleteType type);
void TrackStageCompleteOnDebugLeveComplete(LevelCompleteType type);

void TrackUpgradePurchase(std::string_view name, ResourceType type, int price, int starsEarned);
void TrackUpgradeCustomization(std::string_view name, int customizationIndex, ResourceType type, int price,
                               int starsEarned);

// Call these after the change has been made.
void TrackResourceMovement(ResourceType type, ResourceFlow source, int changeAmount);
void TrackResourceMovement(BoosterType boosterType, ResourceFlow source, int boosterPrice, int changeAmount);
void TrackResourceMovement(PERKS perkType, ResourceFlow source, int changeAmount);

void TrackPerkRerollScreenShown();
void TrackPerkRerollUsed(std::string_view oldPerks, std::string_view newPerks);
void TrackPerkSelectedOnStageStart(const PerkSlot* perk, const Element_Item_Perk& card);
// The JSON text that names a perk in events; "{}" for none.
std::string GetPerkSelection(const PerkSlot* perk);

}  // namespace GameAnalytics
}  // namespace game
