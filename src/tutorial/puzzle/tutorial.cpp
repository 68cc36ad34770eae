/*
 * Holds what the concrete tutorials share: the dimming overlay, the text box, step tracking and
 * the count of inputs that decides when a tutorial may begin.
 */
#include "tutorial/puzzle/tutorial.hpp"

#include "board/tiles/tile_touch.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/start/start_puzzle.hpp"
#include "tutorial/tutorial_master.hpp"
#include "tutorial/tutorial_texts.hpp"
#include "ui/effects/ui_animations.hpp"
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
  // Steps outside 0 to 2 are dropped for every type, though only MATCH3 uses the step as an index.
  if (step < 0 || step >= std::ssize(Match3TutorialStep)) return;
  TutorialTexts::TrackStep(type == TutorialType::MATCH3 ? Match3TutorialStep[step] : type);
}

void Tutorial::SetBoardInput(bool on) {
  if (TileTouch::instance) TileTouch::instance->SetEnabled(on);
}

Ref<Puzzle> Tutorial::GetPuzzleComponent() {
  const auto spawner = ScenarioRunner::Instance ? ScenarioRunner::Instance->startPuzzle() : nullptr;
  return spawner ? spawner->puzzle() : nullptr;
}

void Tutorial::TutorialVisualToggle(bool value, int index) const {
  // With two texts, indices 0 and 1 pass; 2 leaves the box as it is.
  if (index >= std::ssize(tutorialTxt)) return;
  TutorialMaster& director = *TutorialMaster::Instance;
  if (value) return director.StartTutorialVisual(tutorialTxt[index]);
  TweenAnimations::FilterToggle(true, director.GetTutorialContainerReference(),
                                tutorialTxt[index].param.containerAppearSpeed, false, 0);
}

bool Tutorial::HoldBoardAfter(int required) const {
  // With `required` at 2, counts 0 and 1 leave the board playable. At 2 the board is switched off,
  // so whoever gets true must see to it that input comes back.
  if (isComplete || inputCount < required) return false;
  SetBoardInput(false);
  return true;
}

}  // namespace game
