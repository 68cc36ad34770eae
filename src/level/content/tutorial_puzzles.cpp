/*
 * Swaps in premade content on the first campaign levels and otherwise hands back the caller's
 * usual value. The patterns come from one resource package, and the campaign level in the profile
 * decides whether they apply.
 */
#include "level/content/tutorial_puzzles.hpp"

#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "engine/data/records.hpp"
#include "level/content/data_utilities.hpp"
#include "level/content/load_puzzle_content.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "tutorial/tutorial_master.hpp"

namespace game {
namespace {

constexpr std::string_view kTutorialPackage = "PuzzleContentData/tlw_tutorial";

int CampaignLevel() { return Game::Instance()->Data().Profile().CampaignLevel(); }

// Parses the package anew on each call; one that cannot be parsed gives no entities. The caller
// owns the result and may move out of it.
std::vector<Entity> TutorialEntities() {
  return TryFromJson<DataPackage>(ReadPackageResource(kTutorialPackage)).value_or(DataPackage{}).entities;
}

}  // namespace

// With a limit of 2, campaign levels 0 and 1 qualify.
bool TutorialPuzzles::IsPremadeTutorialPuzzle() { return CampaignLevel() < totalPremadePuzzleLvl; }

bool TutorialPuzzles::ArePerksWithheld() {
  return TutorialMaster::IsMatch3Puzzle() || !BackpackController::IsBackpackEnabled();
}

// Level 0 gives 2, 3 and 3 items for its first three stages, and level 1 gives 3 for each; 4 is
// for a stage outside 0 to 2.
int TutorialPuzzles::GetTutorialItemCount(int level, int stage) {
  if (stage == 0 && level == 0) return 2;
  return stage >= 0 && stage <= 2 ? 3 : 4;
}

std::vector<Data_Puzzle> TutorialPuzzles::GetTutorialPuzzleData() {
  std::vector<Data_Puzzle> headers;
  for (Entity& entity : TutorialEntities()) headers.push_back(std::move(entity.puzzleData));
  return headers;
}

std::optional<Data_Puzzle> TutorialPuzzles::GetSpecificTutorialPuzzle(std::string_view uid) {
  return DataUtilities::FindByUid(GetTutorialPuzzleData(), uid);
}

std::string TutorialPuzzles::GetTutorialContentData(std::string_view id) {
  // The binding goes by position, so the header has to stay Entity's first member and the body its
  // second.
  for (const auto& [header, body] : TutorialEntities()) {
    if (header.ID() == id) return ToJson(body);
  }
  return {};
}

int TutorialPuzzles::CheckTutorialTotalItemCount(int usual) {
  if (!TutorialMaster::IsTutorialEnabled() || !IsPremadeTutorialPuzzle()) return usual;
  return GetTutorialItemCount(CampaignLevel(), ScenarioRunner::Instance->PlayableStage());
}

std::string TutorialPuzzles::CheckForTutorialContentData(std::string_view id, bool isTutorial, std::string usual) {
  return isTutorial && IsPremadeTutorialPuzzle() ? GetTutorialContentData(id) : std::move(usual);
}

std::string TutorialPuzzles::CheckForTutorialScenarioData(std::string usual) {
  if (ArePerksWithheld()) return Game::Instance()->Settings().Remote().ScenarioNoPerksRawData();
  return usual;
}

std::vector<std::string> TutorialPuzzles::GetTutorialPremadeSpriteTags(std::vector<std::string> usual) {
  if (!IsPremadeTutorialPuzzle()) return usual;
  std::vector<std::string> tags{"10", "12", "4", "6"};
  // Never longer than the usual list: three usual tags give 10, 12 and 4, while six give all four.
  tags.resize(std::min(tags.size(), usual.size()));
  return tags;
}

}  // namespace game
