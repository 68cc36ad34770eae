/*
 * Lifts the belt's highest-numbered slots onto the stash points behind a sweeping broom. Paid and
 * free uses both reach Erase with a run that holds the board; StashNew then starts a second run on
 * the same board for the sweep itself. When the second run ends, its result reaches the first,
 * which finishes after a pause. Each lifted tile joins a pile on which the top tile is the one to
 * tap and those below are marked as stashed.
 */
#include "perks/boosters/booster_erase.hpp"

#include <algorithm>

#include "audio/the.hpp"
#include "board/belt/belt_slot.hpp"
#include "board/belt/stash_stack_visual.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/board_space.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "core/config/remote_settings.hpp"
#include "core/config/settings.hpp"
#include "core/game.hpp"
#include "core/utilities/utilities.hpp"
#include "engine/motion/clip_player.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "perks/boosters/booster_payment.hpp"
#include "perks/boosters/booster_run.hpp"
#include "perks/boosters/boosters_controller.hpp"

namespace game {
namespace {

constexpr float kArriveTime = 0.3f;
constexpr float kSweepTime = 0.7f;
// The broom swings for 0.7 + 0.02 = 0.72 s, the length of three 0.24 s loops of its clip.
constexpr float kAfterSweep = 0.02f;
constexpr float kLeaveTime = 0.2f;
constexpr Vec3 kArriveFrom{3, -8, -8};
constexpr Vec3 kLeaveTo{1, -1, -1};

// A tile pressed before its slot has handed it to the board would be pulled back off the belt.
constexpr float kTilesLandAfter = 0.25f;
constexpr float kPileShowsAfter = 0.12f;
constexpr float kPileDepth = 50;
constexpr Color kPileShadow = Color::Grey(157.0f / 255);
constexpr float kLiftedShadowAlpha = 0.2f;

// A negative setting counts as zero. ChooseSlots compares the amount as an unsigned size, where -1
// would turn into a huge number and lift the whole belt.
int MoveAmount() { return std::max(0, Game::Instance()->Settings().Remote().Booster_move_amount()); }

void SendOff(Node& broom, Vec3 from) {
  tween::Move(broom, from + kLeaveTo, kLeaveTime).Ease(ease::OutCubic);
  tween::Scale(broom, 0.0f, kLeaveTime).Ease(ease::InBack{}).OnComplete(broom, [&broom] {
    // Particles are detached first, or they would vanish together with the broom.
    Utilities::DetachParticles(broom);
    broom.Destroy();
  });
}

}  // namespace

Booster_Erase::Booster_Erase(TilesBelt& belt, StashPoints& stashPoints, const GraphicsCollection& graphics)
    : _tilesBelt(belt),
      _stashpoints(stashPoints),
      _stashStackVisual(std::make_unique<StashStackVisual>(stashPoints, graphics, belt)) {}

Booster_Erase::~Booster_Erase() = default;

void Booster_Erase::Execute() {
  // Payment comes last because it takes a charge or coins; a use refused by the earlier checks
  // costs nothing.
  if (BoostersController::InAction() || !_tilesBelt._puzzle || !PayForBooster(BoosterType::ERASE)) return;
  Erase(BoosterRun::Hold(*_tilesBelt._puzzle), DelayBeforeInteraction);
}

void Booster_Erase::Erase_Perk(const Action& callback) {
  if (!_tilesBelt._puzzle) return;
  BoosterRun::FromBackpack(*_tilesBelt._puzzle, callback, [this](BoosterRun& run) {
    ReportFreeBooster(BoosterType::ERASE);
    Erase(run, kTilesLandAfter);
  });
}

void Booster_Erase::Erase(BoosterRun& run, float pauseAfter) {
  StashNew(MoveAmount(), [&run, pauseAfter](bool stashed) {
    // The outer run is finished here only on success. On failure the board is gone, and a run on
    // it ends through its own OnDisable.
    if (stashed) run.After(pauseAfter, [&run] { run.Finish(); });
  });
}

void Booster_Erase::StashNew(int /*amount*/, std::function<void(bool)> result) {
  if (!_tilesBelt._puzzle) {
    result(false);
    return;
  }
  _isStashInProgress = true;
  // The ending can also run while the board is being torn down, when the booster may no longer
  // exist, hence the checked reference. The flag is cleared whether or not the sweep finished.
  BoosterRun& run = BoosterRun::Start(*_tilesBelt._puzzle, [self = Ref<Booster_Erase>(this), result](bool finished) {
    if (!self) return;
    self->_isStashInProgress = false;
    result(finished);
  });
  run.StartRoutine(Sweep(run));
}

Refs<BeltSlot> Booster_Erase::ChooseSlots() const {
  // A copy, so Sweep can walk it while Stash takes slots off the belt's own list. With indexes 0
  // to 4 and an amount of 3 it holds 4, 3, 2; a belt with fewer slots gives all it has.
  Refs<BeltSlot> chosen = _tilesBelt._slots;
  std::ranges::sort(chosen, std::greater(), [](const Ref<BeltSlot>& slot) { return slot->index; });
  chosen.resize(std::min<std::size_t>(chosen.size(), MoveAmount()));
  return chosen;
}

Routine Booster_Erase::Sweep(Ref<BoosterRun> run) {
  const Refs<BeltSlot> chosen = ChooseSlots();
  // The list runs from high index to low, so the broom goes from the lowest chosen slot to the
  // highest. With nothing chosen it still plays, at the origin.
  const Vec3 start = chosen.empty() ? kZero : chosen.back()->node().position();
  const Vec3 finish = chosen.empty() ? kZero : chosen.front()->node().position();
  EraseStarted(chosen);
  run->OpenVignette(_tilesBelt._vignetteSpriteErase);

  const Ref<Node> broom = run->Keep(Instantiate(_tilesBelt._animation_booster_erase_object, _tilesBelt.node()));
  broom->SetLocalScale(2);
  broom->SetPosition(start + kArriveFrom);
  tween::Scale(*broom, 1.0f, kArriveTime).Ease(ease::OutCubic);
  tween::Move(*broom, start, kArriveTime).Ease(ease::OutCubic);
  co_await UnscaledSeconds(kArriveTime);

  broom->Get<ClipPlayer>()->SetEnabled(true);
  The::Sounds().booster_erase.Play();
  tween::Move(*broom, finish, kSweepTime).Ease(ease::InOutCubic);
  co_await UnscaledSeconds(kSweepTime + kAfterSweep);

  for (const auto& slot : chosen) {
    // A slot may have gone during the waits above.
    if (slot) Stash(*slot);
  }
  The::Sounds().booster_move.Play();
  UndoActionLogClear({});
  broom->Get<ClipPlayer>()->SetEnabled(false);
  // The broom must be released before Finish, which destroys the props still kept and would cut
  // its exit short.
  SendOff(run->Release(*broom), finish);
  run->Finish();
}

void Booster_Erase::Stash(BeltSlot& slot) {
  PuzzleTile& tile = *slot.tile;
  // Read before the tile is marked as stashed, so that it can't be counted in the pile it is about
  // to join.
  const Refs<PuzzleTile> pile = PileAt(slot.index);
  // The slot's index also picks the stash point; at() throws if there is no point with that index.
  Vec3 landing = _stashpoints.points.at(slot.index)->position();
  // The first tile lands at 950, and a later one lands one unit above the current top.
  landing.y = pile.empty() ? bottomPoint : pile.front()->node().position().y + 1;

  tile._stashed = true;
  tile.inBelt = false;
  slot.node().SetParent(*_tilesBelt._stash, KeepWorld::Yes);
  slot.MoveDownToPosition(landing, _tilesBelt._puzzle->_puzzle);
  _tilesBelt.RemoveFromSlots(slot);
  PutOnPile(tile, slot.index, pile);
  tile._collider->SetEnabled(true);
}

void Booster_Erase::ReturnToPile(PuzzleTile& tile) {
  const Refs<Node>& points = _stashpoints.points;
  // The slot is gone by now, so the point is found by the smallest distance in x alone. There must
  // be at least one point.
  const auto nearest = std::ranges::min_element(
      points, {}, [x = tile.node().position().x](const Ref<Node>& point) { return std::abs(point->position().x - x); });
  const int index = static_cast<int>(nearest - points.begin());
  PutOnPile(tile, index, PileAt(index));
}

Refs<PuzzleTile> Booster_Erase::PileAt(int index) const {
  const Ray down{_stashpoints.points.at(index)->position(), board_space::kDown};
  Refs<PuzzleTile> pile;
  for (const RayHit& hit : physics::RaycastAll(down, kPileDepth)) {
    // The ray may also meet tiles of the board below the pile; the _stashed test leaves those out.
    if (const auto tile = hit.node->Get<PuzzleTile>(); tile && tile->_stashed) pile.push_back(tile);
  }
  return pile;
}

void Booster_Erase::PutOnPile(PuzzleTile& tile, int index, const Refs<PuzzleTile>& pile) {
  const int buried = static_cast<int>(pile.size());
  tile.SetState(PuzzleTileState::stashedTop);
  tile._tile_shadow->color = kPileShadow.WithAlpha(0);
  // For a tile landing on two others, buried is 2: the stack shows 2 once it has landed and 1 once
  // it is tapped away. The handler serves one tap, and clears itself last because that may drop
  // the captures it is still using.
  tile._OnTapFromStashed.Set(this, [this, &tile, index, buried] {
    _stashStackVisual->SetStackHeight(index, buried - 1);
    tile._tile_shadow->color = kPileShadow.WithAlpha(kLiftedShadowAlpha);
    tile._OnTapFromStashed.Clear();
  });

  // Charges are zeroed at once, while the stacked look waits for the new tile to come down. The
  // delayed call holds its own copy of the pile, as the caller's list is gone by then.
  for (const auto& under : pile) under->charges = 0;
  tile.After(kPileShowsAfter, [this, index, buried, pile] {
    _stashStackVisual->SetStackHeight(index, buried);
    for (const auto& under : pile) {
      under->SetAsStacked();
      under->SetState(PuzzleTileState::stashed);
    }
  });
}

}  // namespace game
