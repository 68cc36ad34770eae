/*
 * Turns a pattern header into a board and keeps the one current board, which the belt also points
 * at. Loading finds the header, creation parses the content saved under its id, and only playable
 * content replaces the old board. The new board stays inactive until someone shows it. Shuffles,
 * whether paid or from the perk's event, share one guard and one start.
 */
#include "level/start/start_puzzle.hpp"

#include "board/background/puzzle_background.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/puzzle.hpp"
#include "core/data/v.hpp"
#include "engine/data/records.hpp"
#include "level/content/tutorial_puzzles.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "perks/boosters/booster_payment.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "tools/debug/debug_puzzle_name.hpp"

namespace game {

// SHUFFLE is static and outlives this component, so the subscription lasts only while it is
// enabled.
void StartPuzzle::OnEnable() { SHUFFLE.Add(this, &StartPuzzle::Shuffle_Backpack); }

void StartPuzzle::OnDisable() { SHUFFLE.Remove(this); }

bool StartPuzzle::CreatePuzzle(const Data_Puzzle& header) {
  // A matching uid is not enough: the whole header must equal the tutorial's for the premade
  // content to be considered.
  const bool isPremade =
      TutorialPuzzles::IsPremadeTutorialPuzzle() && TutorialPuzzles::GetSpecificTutorialPuzzle(header.uid) == header;
  const std::string id = header.ID();
  auto body =
      TryFromJson<Data_Puzzle_Content>(TutorialPuzzles::CheckForTutorialContentData(id, isPremade, V::GetString(id)));
  // Must stay ahead of ClearPuzzle, so that content which fails to parse or play leaves the
  // present board standing.
  if (!body || !body->IsPlayable()) return false;

  Puzzle::isPuzzleSpawn = false;
  ClearPuzzle();
  _puzzle = Instantiate(boardTemplate).Get<Puzzle>();
  _puzzle->parts = {{header, std::move(*body)}};
  belt->_puzzle = _puzzle;
  Puzzle_Background::Fade(1);
  return true;
}

bool StartPuzzle::LoadPuzzle(const PuzzleParameters& parameters) {
  std::optional<Data_Puzzle> header;
  if (TutorialPuzzles::IsPremadeTutorialPuzzle()) header = TutorialPuzzles::GetSpecificTutorialPuzzle(parameters._uid);
  // The scenario is asked only when no premade tutorial header was found.
  if (!header) header = ScenarioRunner::GetPuzzleByUid(parameters._uid);
  return header && CreatePuzzle(*header);
}

void StartPuzzle::ResetPuzzleItemCount() {
  totalItemCount = 0;
  systemTotalItemCount = 0;
  if (Debug_PuzzleName::Instance) Debug_PuzzleName::Instance->ResetName();
}

bool StartPuzzle::CanShuffle() const { return _puzzle && !BoostersController::InAction(); }

void StartPuzzle::StartShuffle() {
  BoostersController::SetInAction(true);
  _puzzle->Booster_Shuffle();
}

void StartPuzzle::Shuffle() {
  // The order matters: payment is tried only once a shuffle is possible, so nothing is charged
  // without a board or during another booster.
  if (CanShuffle() && PayForBooster(BoosterType::SHUFFLE)) StartShuffle();
}

void StartPuzzle::Shuffle_Backpack() {
  if (!CanShuffle()) return;
  StartShuffle();
  ReportFreeBooster(BoosterType::SHUFFLE);
}

void StartPuzzle::RestartCurrentPuzzle() {
  if (!_puzzle) return;
  // A copy, because CreatePuzzle drops the board that holds the original.
  const Data_Puzzle header = _puzzle->parts.front().puzzleData;
  ClearBelt();
  if (CreatePuzzle(header)) _puzzle->node().SetActive(true);
}

void StartPuzzle::WinPuzzle() {
  if (_puzzle) _puzzle->WinPuzzle();
}

void StartPuzzle::ClearPuzzle() {
  if (!_puzzle) return;
  // Destruction waits for the frame's end; by then the next board has been built in the same place.
  _puzzle->node().SetActive(false);
  _puzzle->node().Destroy();
  _puzzle = nullptr;
}

void StartPuzzle::ClearBelt() { belt->Clear(); }

}  // namespace game
