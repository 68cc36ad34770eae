/*
 * Redeals the board in two ways at once: free tiles fly to one another's spots, while stacked
 * tiles stay put and trade tags and pictures. Shuffle starts a routine for each free tile and one
 * for the stacks, all hosted by the same run, and waits until none is moving. Only then does it
 * have the charges recounted by casting rays, since the count depends on where the tiles have
 * landed. Tiles marked by then are enabled, and finishing the run gives input back.
 */
#include "perks/boosters/booster_shuffle.hpp"

#include <algorithm>
#include <cmath>

#include "audio/the.hpp"
#include "board/board_space.hpp"
#include "board/items/puzzle_tile_sprite_manager.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/cast_charges.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "core/utilities/utilities.hpp"
#include "engine/motion/trail_renderer.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/random.hpp"
#include "perks/boosters/booster_run.hpp"

namespace game {
namespace {

// Tiles join the swarm one by one, over a second.
constexpr float kFirstTakeOff = 0.4f;
constexpr float kTakeOffSpread = 1;
constexpr float kSpinTime = 2;
constexpr float kSpinDegreesPerSecond = 450;
constexpr float kSwarmRadius = 5;
// The share of the remaining gap closed in a frame. Towards a fixed target, 60 frames would leave
// about 5% of the gap.
constexpr float kPullPerFrame = 0.05f;
constexpr int kFastestWobble = 14;
constexpr float kSwarmTrailTime = 0.3f;
constexpr float kRestingTrailTime = 0.05f;
constexpr float kLandingTime = 0.6f;
// From the last take-off to the recount.
constexpr float kFlightAllowance = 3;
constexpr float kBeforeInput = 0.3f;

constexpr float kReelsStartAfter = 0.3f;
constexpr float kReelStagger = 0.08f;
constexpr float kReelTime = 3.25f;
constexpr int kReelPictures = 35;
constexpr float kReelPunch = 0.1f;
// Counted from the first reel's start. Reels start 0.08 s apart and take 3.25 s, so the third ends
// at 3.41 s and a fourth is cut off before its end.
constexpr float kReelsStopAfter = 3.45f;
constexpr float kStacksLightAfter = 0.55f;

// A spot to deal, local to the board.
struct TileMemory {
  Vec3 tileposition;
};

struct PuzzleTilePlacement {
  Ref<PuzzleTile> tile;
  // Local to the board.
  Vec3 newPosition;
};

struct PuzzleStack {
  Ref<PuzzleTile> tile;
  std::string tag;
  Picture img;
  bool open;
};

// Shuffles the spots and gives the first tile the first spot, and so on, so each spot is used
// once. A tile can draw its own spot again.
std::vector<PuzzleTilePlacement> Deal(const Refs<PuzzleTile>& tiles) {
  std::vector<TileMemory> puzzleTilesMemory;
  for (const auto& tile : tiles) puzzleTilesMemory.push_back({tile->node().localPosition()});
  Utilities::Shuffle(puzzleTilesMemory);
  std::vector<PuzzleTilePlacement> placements;
  // The size before the push is the index of the current tile.
  for (const auto& tile : tiles) placements.push_back({tile, puzzleTilesMemory[placements.size()].tileposition});
  return placements;
}

void DropWhirlwind(const Template& layout, Node& anchor) {
  constexpr Vec3 kHeight{0, 900, 0};
  constexpr Vec3 kFallsFrom{10, 100, 10};
  constexpr float kFallTime = 0.85f;
  constexpr float kExtraScaleAloft = 4;
  constexpr float kLandedScale = 1.5f;
  constexpr float kLeavesAfter = 2.5f;
  constexpr float kLeaveTime = 0.15f;
  Node& effect = Instantiate(layout, anchor);
  effect.SetLocalPosition(kHeight);
  Node& whirl = effect.child(0);
  const Vec3 position = whirl.localPosition();
  const Vec3 scale = whirl.localScale();
  whirl.SetLocalPosition(position + kFallsFrom);
  // A whirl of scale 1 starts at 5 and lands at 1.5. It shrinks away at 2.5 s, well after the 0.85
  // s fall, so the two scale tweens don't overlap.
  whirl.SetLocalScale(scale + kExtraScaleAloft);
  tween::MoveLocal(whirl, position, kFallTime).Ease(ease::OutBounce);
  tween::Scale(whirl, scale * kLandedScale, kFallTime).Ease(ease::OutBounce);
  tween::Scale(whirl, 0.0f, kLeaveTime).Ease(ease::InBack{}).Delay(kLeavesAfter);
}

// The tile stays a child of the board throughout, so nothing that ends early can take it along.
Routine Fly(PuzzleTilePlacement placement, Vec3 centre, float delay) {
  const Ref<PuzzleTile> tile = placement.tile;
  tile->Trail_Active(true);
  tile->_trail->sortingOrder = board_space::kTileOrder - 1;
  tile->_trail->time = kSwarmTrailTime;
  // Cleared before the flight, so that a mark found after the recount was set since the shuffle
  // began.
  tile->_markedForEnable = false;
  tile->charges = 0;
  // Done before the delay, so that all free tiles stop responding at once, even those that take
  // off last.
  tile->SetState(PuzzleTileState::disabled);
  co_await Seconds(delay);

  const auto wobble = static_cast<float>(rng::Range(1, kFastestWobble + 1));
  Vec3 offset = tile->node().localPosition() - centre;
  for (float time = 0; time < kSpinTime;) {
    co_await EndOfFrame();
    time += clocks::Delta();
    // The target keeps the tile's height and a fixed x, while z swings between -5 and 5. The
    // offset is stored without the turn, which is applied afresh each frame: 450 degrees a second
    // for 2 s makes two and a half turns around the centre.
    const Vec3 orbit{kSwarmRadius, offset.y, kSwarmRadius * std::sin(time / kSpinTime * wobble)};
    offset = Lerp(offset, orbit, kPullPerFrame);
    tile->node().SetLocalPosition(centre + FromEuler({0, time * kSpinDegreesPerSecond, 0}) * offset);
  }

  tile->Trail_Active(false);
  tile->node().SetLocalScale(1);
  const Tween landing = tween::MoveLocal(tile->node(), placement.newPosition, kLandingTime).Ease(ease::OutQuad);
  co_await Until([landing] { return !landing.IsRunning(); });
  // Puts the tile exactly on its spot even if the tween stopped early.
  tile->node().SetLocalPosition(placement.newPosition);
  tile->Trail_Active(true);
  tile->_trail->time = kRestingTrailTime;
}

// The pictures come by value because the routine outlives the loop that starts it. They must not
// be empty.
Routine SpinReel(Ref<PuzzleTile> tile, std::vector<Picture> pictures, float delay) {
  co_await Seconds(delay);
  // 35 pictures make 34 steps of about 0.096 s. Progress 0.5 shows picture 17, and the cap at 1
  // ends on picture 34, the last valid index.
  const auto steps = static_cast<float>(pictures.size() - 1);
  Tween punch;
  int shown = 0;
  for (float progress = 0; progress < 1;) {
    progress = std::min(progress + clocks::Delta() / kReelTime, 1.0f);
    if (const int index = static_cast<int>(progress * steps); index != std::exchange(shown, index)) {
      // Ends the previous punch, so the next one starts from the resting scale and they don't add
      // up.
      punch.Complete();
      punch = tween::PunchScale(tile->_content->node(), Vec3(kReelPunch), kReelTime / steps);
    }
    tile->_content->picture = pictures[shown];
    co_await NextFrame();
  }
}

std::vector<PuzzleStack> ReadStacks(const Refs<PuzzleTile>& tiles) {
  std::vector<PuzzleStack> stacks;
  for (const auto& tile : tiles) {
    const Picture picture = FindItemSprite(PuzzleTileSpriteManager::Instance->currentLocationItems, tile->Tag());
    // A tile whose tag has no picture here is left out, and so keeps its tag and takes no part in
    // the exchange.
    if (picture) stacks.push_back({tile, tile->Tag(), picture, tile->IsFree()});
  }
  return stacks;
}

std::vector<Picture> ReelPictures(const std::vector<PuzzleStack>& stacks) {
  std::vector<Picture> distinct;
  for (const PuzzleStack& stack : stacks) {
    // Duplicates are dropped, so a picture shared by many tiles enters the reel's source list
    // once.
    if (std::ranges::find(distinct, stack.img) == distinct.end()) distinct.push_back(stack.img);
  }
  std::vector<Picture> pictures;
  Utilities::PopulateImagesListUntilCount(pictures, distinct, kReelPictures);
  return pictures;
}

// The stacks' tops spin like the reels of a slot machine; the tiles under them change unseen.
Routine PermuteStacks(std::vector<PuzzleStack> puzzleStacksMemory, Ref<BoosterRun> run) {
  Refs<PuzzleTile> tops;
  for (const PuzzleStack& stack : puzzleStacksMemory) {
    if (stack.open) tops.push_back(stack.tile);
  }
  for (const auto& top : tops) top->SetState(PuzzleTileState::disabled);
  co_await UnscaledSeconds(kReelsStartAfter);

  std::vector<RoutineHandle> reels;
  for (const auto& top : tops) {
    const float delay = kReelStagger * static_cast<float>(reels.size());
    reels.push_back(run->StartRoutine(SpinReel(top, ReelPictures(puzzleStacksMemory), delay)));
  }
  co_await UnscaledSeconds(kReelsStopAfter);

  // A reel still turning would overwrite the final picture on its next frame.
  for (const RoutineHandle& reel : reels) reel.Stop();
  // Tag and picture move together from the same shuffled entry, so they still match and the number
  // of tiles per tag doesn't change. Tags A, A, B may become B, A, A. Covered tiles take part too.
  std::vector<PuzzleStack> faces = puzzleStacksMemory;
  Utilities::Shuffle(faces);
  for (int i = 0; i < std::ssize(puzzleStacksMemory); ++i) {
    puzzleStacksMemory[i].tile->_content->picture = faces[i].img;
    puzzleStacksMemory[i].tile->_progress.tag = faces[i].tag;
  }
  co_await UnscaledSeconds(kStacksLightAfter);

  // Only the tops were disabled, so only they are switched on again.
  for (const auto& top : tops) top->SetState(PuzzleTileState::enabled);
}

}  // namespace

void Booster_Shuffle::Execute() {
  BoosterRun& run = BoosterRun::TakeOver(_puzzle);
  run.StartRoutine(Shuffle(run));
}

Routine Booster_Shuffle::Shuffle(Ref<BoosterRun> run) {
  UndoActionLogClear({});
  OnShuffle();
  run->OpenVignette(_puzzle._vignetteSpriteShuffle);

  Refs<PuzzleTile> free;
  Refs<PuzzleTile> stacked;
  for (const auto& tile : _puzzle.GetExistingPuzzleTilesNoStash()) (tile->Stacked() ? stacked : free).push_back(tile);

  // The board is offset so that its pattern is centred; the swarm circles that centre.
  const Vec3 centre = -_puzzle.node().localPosition();
  // Kept by the run, so the anchor and the whirlwind under it go away however the shuffle ends.
  Node& anchor = run->Keep(_puzzle.node().AddChild("shuffleanchor"));
  anchor.SetLocalPosition(centre);
  DropWhirlwind(_puzzle._animation_booster_shuffle_object, anchor);

  std::vector<RoutineHandle> moving;
  float takeOff = kFirstTakeOff;
  for (const PuzzleTilePlacement& placement : Deal(free)) {
    // With ten free tiles the take-offs fall at 0.5, 0.6 and so on up to 1.4 s. Without free tiles
    // the loop is skipped, and so is the division by their number.
    takeOff += kTakeOffSpread / static_cast<float>(free.size());
    moving.push_back(run->StartRoutine(Fly(placement, centre, takeOff)));
  }
  if (!stacked.empty()) moving.push_back(run->StartRoutine(PermuteStacks(ReadStacks(stacked), run)));
  The::Sounds().booster_shuffle.Play();
  // The last flight needs 2 + 0.6 = 2.6 s of the 3 s allowed, and the stacks need 0.3 + 3.45 +
  // 0.55 = 4.3 s of the 4.4 s in total. The flights run on the game's clock and this wait doesn't,
  // so the check below catches those that take longer.
  co_await UnscaledSeconds(takeOff + kFlightAllowance);
  co_await Until([&moving] { return std::ranges::none_of(moving, &RoutineHandle::IsRunning); });

  OnShuffleFinished();
  // Shared with the callback, which could otherwise write to a routine that has already ended.
  const auto counted = std::make_shared<bool>(false);
  _puzzle._caster->CastRays([counted] { *counted = true; });
  co_await Until([counted] { return *counted; });

  for (const auto& tile : free) {
    // The tile may have been destroyed meanwhile. Those without a mark are not enabled here.
    if (tile && tile->_markedForEnable) tile->SetState(PuzzleTileState::enabled);
  }
  co_await UnscaledSeconds(kBeforeInput);
  run->Finish();
}

}  // namespace game
