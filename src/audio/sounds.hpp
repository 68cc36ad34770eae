// The catalogue of the game's named effects. Their clips and rules are authored in content/audio/effects/.
#pragma once

#include "audio/sound_effect.hpp"

// Calls `X(name)` for every effect: the fields and the names in the content are one list.
// clang-format off
#define TILEBELT_SOUNDS(X) \
  X(openShop) X(itemtClick) X(itemPlacement) X(itemMatch) X(buy_upgrade) X(buy_customization) X(button_locked) \
  X(belt_filled) X(roof_up) X(backpack_open) X(show_rewards) X(customization_option) X(customer_disappear) \
  X(buy_with_coins) X(applause) X(uiClick) X(footerClick) X(booster_shuffle) X(booster_undo) X(booster_move) \
  X(booster_erase) X(defaultPanelShow) X(defaultPanelHide) X(doorCloses) X(doorOpens) X(tooltipAppear) \
  X(inappSuccess) X(tilesAppear) X(confetti) X(countHeart) X(countCoin) X(countGem) X(spendGem) X(gemMatch) \
  X(coinMatch) X(freeze) X(vipScreenPopup) X(gemScreenPopup) X(mechanicSecretTile) X(mechanicClosingTile) \
  X(mechanicRopeTile) X(mechanicJokerTile) X(mechanicJokerTileOpen) X(mechanicSwitchingTiles) X(spyGlassAppear) \
  X(spyGlassUse) X(spyGlassRefill) X(spyGlassRefillScreenAppear) X(spyGlassRefillScreenDisappear) X(progressBar) \
  X(unlockedBackpack) X(unlockedChestRewards) X(unlockedLocation) X(perkAppear) X(perkSelect) X(perkSelectRandom) \
  X(perkSelectRandomNegative) X(perkSelectRandomRare) X(perkSelectRandomVIP) X(perkBoostersPrice) \
  X(perkCannotUseBackpack) X(perkCoin) X(perkDisableBelt) X(perkErase) X(perkExtraSlotLevel) X(perkExtraSlotStage) \
  X(perkFreezeBooster) X(perkGem) X(perkGemNextStage) X(perkHard) X(perkHeart) X(perkLifeOnLose) X(perkNoPerk) \
  X(perkNothing) X(perkPlayOnPrice) X(perkRewardMultiplier) X(perkShuffle) X(perkUndo) X(perkExtraSlotAppear) \
  X(perkBlockSlotAppear) X(perkLock) X(perkLockClick) X(perkNoPerkPopUp) X(winScreenBackPackOpen) \
  X(winScreenCoinCount) X(winScreenFinishCount) X(winScreenGemCount) X(winScreenGemSecondCount) \
  X(winScreenHeartCount) X(winScreenItemFlyFrom) X(winScreenItemFlyTo) X(winScreenItemPop) \
  X(winScreenItemSecondCountLayer) X(winScreenItemWhoosh1) X(jingleWin)
// clang-format on

namespace game {

// Gives each name in the list a SoundEffect field, so an effect is reached as a member and a
// misspelt name does not compile. An effect's settings and its play state, such as lastIndex and
// nextResetTime, live in the field itself, so all who play it share them. SourcePool tells effects
// apart by address: a copy of this struct would count its own limits and could not stop sounds
// started from the original, so pass it by reference.
struct Sounds {
// Declares one field: X(uiClick) becomes a SoundEffect named uiClick. The semicolon is part of the
// expansion, which is why the entries of the list need no separators.
#define TILEBELT_SOUND_FIELD(name) SoundEffect name;
  TILEBELT_SOUNDS(TILEBELT_SOUND_FIELD)
#undef TILEBELT_SOUND_FIELD
};

}  // namespace game
