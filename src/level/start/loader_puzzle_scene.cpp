/*
 * Prepares the puzzle scene in two steps. Creation publishes the instance, writes first-launch
 * values and settles which items the saved location uses; the start step then reports the level,
 * clears tutorial stage data and spawns a tutorial where one applies. Both steps lean on the saved
 * location and profile.
 */
#include "level/start/loader_puzzle_scene.hpp"

#include "audio/the.hpp"
#include "core/boot/scene.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "economy/hearts/i_hearts_model.hpp"
#include "meta/loader.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "perks/bar/booster_label.hpp"
#include "tutorial/tutorial_master.hpp"

namespace game {

void Loader_PuzzleScene::OnCreate() {
  instance = this;
  Loader::lastActiveScene = Scene::Puzzle;
  // Comes before SelectItems, which reads a saved value and would otherwise run ahead of the
  // first-launch ones.
  V::InitialValuesOnFirstLaunch();
  Booster_label::canPurchaseBoosters = true;
  SelectItems();
}

void Loader_PuzzleScene::SelectItems() {
  std::string location = V::GetString(A::CURRENT_LOCATION);
  if (location.empty()) {
    location = Loader::Create_Location_Data().location_current;
    V::Save(A::CURRENT_LOCATION, location);
  }

  // A set wired by the scene wins; otherwise one is generated and added to the list, so a later
  // search for this location finds it.
  if (const auto set = std::ranges::find(itemsSets, location, &LocationItems::locationName); set != itemsSets.end()) {
    _items = *set;
    return;
  }
  Logger::Log(node().name + ": Something broke while selecting items set, Generating new Location item List");
  _items = {location, ItemsOfLocation(location)};
  // An empty result is not added to the list, yet _items keeps the location's name, so
  // locationName() still answers.
  if (_items.items.empty()) {
    Logger::Log(node().name + ": Failed To Generate new Location item List");
  } else {
    itemsSets.push_back(_items);
  }
}

void Loader_PuzzleScene::OnStart() {
  GameAnalytics::TrackScreenDisplay(ScreenType::PUZZLE);
  GameAnalytics::TrackLevelStarted();
  Loader::Disable_Ambient();
  TutorialMaster::ClearScenarioStagesDataForTutorial();
  SpawnTutorial();
  Game::Instance()->HeartsModel().RefreshPenaltyOnPuzzleStart();
}

void Loader_PuzzleScene::SpawnTutorial() {
  if (!TutorialMaster::IsPuzzleTutorial() || !safeAreaCanvas) return;
  Booster_label::CanPurchaseBoostersOnLevel(Game::Instance()->Data().Profile().CampaignLevel());
  Instantiate(FindTemplate("Tutorial/Tutorial_Puzzle"), *tutorialSpot);
  StartRoutine(TutorialMaster::Instance->InitTutorial());
  The::Switcher().StartRandomMusicSection();
}

}  // namespace game
