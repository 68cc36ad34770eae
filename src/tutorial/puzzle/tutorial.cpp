#include "tutorial/puzzle/tutorial.hpp"

#include "board/tiles/tile_touch.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/start/start_puzzle.hpp"
#include "tutorial/tutorial_master.hpp"
#include "tutorial/tutorial_texts.hpp"
#include "ui/panels/overlay.hpp"

namespace game {

void Tutorial::OverlayFilterToggle(bool value) {
  if (value) {
    Overlay::OPEN(OverlayType::DEFAULT);
  } else {
    Overlay::CLOSE();
  }
}

void Tutorial::SendAnalytics(int step) const {
  constexpr TutorialType kMatch3Steps[] = {TutorialType::MATCH3_1, TutorialType::MATCH3_2, TutorialType::MATCH3_3};
  if (step < 0 || step >= std::ssize(kMatch3Steps)) return;
  TutorialTexts::TrackStep(type == TutorialType::MATCH3 ? kMatch3Steps[step] : type);
}

void Tutorial::SetBoardInput(bool on) {
  if (TileTouch::instance) TileTouch::instance->SetEnabled(on);
}

Ref<Puzzle> Tutorial::GetPuzzleComponent() {
  const auto spawner = ScenarioRunner::Instance ? ScenarioRunner::Instance->startPuzzle() : nullptr;
  return spawner ? spawner->puzzle() : nullptr;
}

void Tutorial::ShowText(int index) const {
  if (index < std::ssize(tutorialTxt)) TutorialMaster::Instance->StartTutorialVisual(tutorialTxt[index]);
}

bool Tutorial::HoldBoardAfter(int required) const {
  if (isComplete || inputCount < required) return false;
  SetBoardInput(false);
  return true;
}

}  // namespace game
