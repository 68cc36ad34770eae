/*
 * Ties one booster action to a component on the board that owns its ending, its props and its
 * vignette. Hold sets the flag and blocks touches, and the ending given by TakeOver reverses both.
 * Finish and OnDisable meet in End, where the first call wins.
 */
#include "perks/boosters/booster_run.hpp"

#include "board/puzzle.hpp"
#include "board/tiles/tile_touch.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "ui/panels/vignette.hpp"

namespace game {
namespace {

constexpr float kUseCountsAfter = 0.3f;
constexpr float kPerkActsAfter = 0.8f;

}  // namespace

BoosterRun& BoosterRun::Start(Puzzle& board, Ending ended) { return *board.node().Add<BoosterRun>(std::move(ended)); }

BoosterRun& BoosterRun::Hold(Puzzle& board) {
  BoostersController::SetInAction(true);
  TileTouch::Activate(false);
  return TakeOver(board);
}

BoosterRun& BoosterRun::TakeOver(Puzzle& board) {
  return Start(board, [](bool finished) {
    // Without a board there is nothing to touch; the next one switches input on when it is ready.
    if (finished) TileTouch::Activate(true);
    BoostersController::SetInAction(false);
  });
}

void BoosterRun::FromBackpack(Puzzle& board, Action countUse, std::function<void(BoosterRun&)> act) {
  BoosterRun& run = Hold(board);
  if (countUse) run.After(kUseCountsAfter, std::move(countUse));
  // Both delays count from the same moment, so the act follows the count by 0.5 s.
  run.After(kPerkActsAfter, [&run, act = std::move(act)] { act(run); });
}

Node& BoosterRun::Keep(Node& prop) {
  _props.emplace_back(prop);
  return prop;
}

Node& BoosterRun::Release(Node& prop) {
  std::erase(_props, Ref<Node>(prop));
  return prop;
}

void BoosterRun::OpenVignette(Picture sprite) {
  _hasVignette = true;
  Vignette::OPEN(sprite);
}

void BoosterRun::CloseVignette() {
  // The exchange makes a second call do nothing, so a routine may close the vignette before End
  // does.
  if (std::exchange(_hasVignette, false)) Vignette::CLOSE();
}

void BoosterRun::End(bool finished) {
  // Emptied first, because destroying the component can bring OnDisable back into End, which then
  // returns at once.
  const Ending ended = std::exchange(_ended, {});
  if (!ended) return;
  for (const auto& prop : _props) {
    if (prop) prop->Destroy();
  }
  CloseVignette();
  Destroy();
  ended(finished);
}

}  // namespace game
