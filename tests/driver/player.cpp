/*
 * Plays levels by tapping, and looks at the scene afresh before each step instead of following a
 * script. WinLevel repeats WinStage, which calls ClearTheWay while no tile is free and
 * TakeBestTile otherwise. TakeBestTile turns the tiles and the belt into a Position for the solver
 * and keeps the order it gets in _plan, which carries over from one tap to the next. The board
 * methods need the puzzle scene, because they reach it through ScenarioRunner::Instance and
 * TilesBelt::instance.
 */
#include "driver/player.hpp"

#include <stdexcept>

#include "board/belt/belt_slot.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/play_area.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "core/boot/scenes_system.hpp"
#include "core/data/a.hpp"
#include "core/game.hpp"
#include "driver/solver.hpp"
#include "economy/level_end/panel_reward.hpp"
#include "engine/widgets/canvas.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "perks/cards/element_item_perk.hpp"
#include "perks/catalogue/i_perks_core.hpp"
#include "perks/offer/panel_reward_selection.hpp"
#include "tutorial/hints/coroutine_animations.hpp"
#include "tutorial/tutorial_master.hpp"

namespace driver {
namespace {

using game::ScenarioRunner;
using game::TilesBelt;

// Long enough for tiles to settle, and for a tutorial that a tap sets off to take the input away.
constexpr int kFramesPerTap = 4;
constexpr int kFramesPerLook = 6;
// Covers a whole stage, because WinStage plays all of its taps inside a single RunUntil.
constexpr double kStagePatience = 600;

// False when there is no belt, so the wait in TakeTile also ends if the scene goes away. Empty
// slots are skipped.
bool IsMatchPending() {
  return TilesBelt::instance &&
         std::ranges::any_of(TilesBelt::instance->_slots, [](const auto& slot) { return slot && slot->Queued(); });
}

bool IsLevelWon() { return ScenarioRunner::Instance->ScenarioState() == game::ScenarioState::WaitingForRewards; }

// A tile lies under another when the other is higher and their centres are closer than kReach in
// both x and z. The 0.1 taken off the tile size keeps neighbours that stand edge to edge from
// counting as covers. Indexes follow the order of `tiles`, which TakeBestTile needs to turn an
// order back into tiles.
Position PositionOf(const std::vector<SeenTile>& tiles, std::vector<std::string> belt) {
  constexpr float kReach = game::kTileSize - 0.1f;
  Position position{.belt = std::move(belt)};
  position.beltSlots = TilesBelt::instance->GetTilesCountInBelt() + TilesBelt::instance->GetFreeSlotsCount();
  std::vector<engine::Vec3> places;
  for (const SeenTile& seen : tiles) places.push_back(seen.tile->node().localPosition());
  for (int tile = 0; tile < std::ssize(tiles); ++tile) {
    position.tiles.push_back({.tag = tiles[tile].tag, .takable = tiles[tile].free});
    // A free tile needs no list of covers. One that is held without being covered ends up with an
    // empty list and takable false, which the solver counts against its first move only.
    if (tiles[tile].free) continue;
    for (int over = 0; over < std::ssize(tiles); ++over) {
      const engine::Vec3 gap = places[over] - places[tile];
      if (gap.y > 0 && std::abs(gap.x) < kReach && std::abs(gap.z) < kReach)
        position.tiles.back().under.push_back(over);
    }
  }
  return position;
}

}  // namespace

void Player::SetLevel(int level, Tutorials tutorials) {
  Preferences().SetInt(game::A::CURRENT_LEVEL, level);
  // The preference is inverted: 0 leaves tutorials on.
  Preferences().SetInt(game::A::TUTORIAL_DEBUG, tutorials == Tutorials::On ? 0 : 1);
}

void Player::BootAtLevel(int level, Tutorials tutorials) {
  SetLevel(level, tutorials);
  Boot();
  // Booting may already have led into the puzzle scene, and then it is not loaded a second time.
  if (!ScenarioRunner::Instance) EnterLevel();
}

void Player::EnterLevel() {
  game::Game::Instance()->ScenesSystem().LoadScene(game::Scene::Puzzle);
  Frames(2);
}

void Player::SkipPerkPicks() { SetConfig("scenarioRawData", R"({"_scnr":[{"_lvl":1,"steps":[0,0,1]}]})"); }

bool Player::IsPerkPickOpen() const {
  if (!ScenarioRunner::Instance) return false;
  const auto offer = ScenarioRunner::Instance->panelRewardSelection;
  // The first card must be tappable too, and an introduction lying over the offer means that it is
  // not open yet.
  return offer->node().IsActive() && offer->IsSelectable() && !CanTap("close_introduction") && CanTap("perk_card_0");
}

bool Player::TapIfThere(std::string_view button) {
  const auto seen = FindButton(button);
  if (seen) TapAt(seen->centre);
  return seen.has_value();
}

bool Player::FollowFinger() {
  const auto finger = game::CoroutineAnimations::Instance;
  const auto target = finger && finger->animStarted ? finger->GetStartingPoint() : nullptr;
  // Only a target on a canvas can be converted by CanvasToPixel, so a finger that points elsewhere
  // is left alone and reported as not followed.
  if (!target || !target->GetInParents<engine::Canvas>()) return false;
  TapAt(FromScreen(engine::CanvasToPixel(target->position())));
  return true;
}

void Player::WaitForPerkPick() {
  RunUntil([this] {
    Frames(kFramesPerLook);
    // Closing an introduction ends this look with false, so the offer is judged only after more
    // frames have run.
    return !TapIfThere("close_introduction") && IsPerkPickOpen();
  });
}

void Player::PickPerk(int card) {
  WaitForPerkPick();
  const auto offer = ScenarioRunner::Instance->panelRewardSelection;
  const engine::Node& face = offer->node().GetAllInChildren<game::Element_Item_Perk>().at(card)->node();
  // Taps again on each round until the offer stops being selectable, so one tap without effect
  // does no harm.
  RunUntil([&] {
    TapAt(FromScreen(engine::CanvasToPixel(face.position())));
    return !offer->IsSelectable();
  });
}

void Player::ClearTheWay() {
  if (IsPerkPickOpen()) {
    const auto& cards = ScenarioRunner::Instance->panelRewardSelection->perksSlots();
    // Takes the first card that is not VIP, or is VIP but usable. With a locked VIP card first and
    // a plain one second, the index is 1.
    const auto allowed = std::ranges::find_if(cards, [](const auto& card) {
      return !card->isVipPerk() || game::Game::Instance()->PerksCore().CanUsePerk(card->getPerkType());
    });
    return PickPerk(static_cast<int>(allowed - cards.begin()));
  }
  // At most one button is tapped in a call; callers look at the board again before the next.
  for (const char* button : {"close_introduction", "continue", "play_on", "no_ads_close"}) {
    if (TapIfThere(button)) return;
  }
  // The finger is followed only when the tutorial has no close button to tap.
  if (game::TutorialMaster::IsPuzzleTutorial() && !TapIfThere("close")) FollowFinger();
  Frames(kFramesPerLook);
}

void Player::WaitForBoard() {
  RunUntil([this] {
    if (!FreeTiles().empty()) return true;
    ClearTheWay();
    return false;
  });
}

std::vector<SeenTile> Player::FreeTiles() const {
  std::vector<SeenTile> tiles = Tiles();
  std::erase_if(tiles, [](const SeenTile& tile) { return !tile.free; });
  return tiles;
}

void Player::TakeTile(const SeenTile& tile) {
  TapAt(tile.centre);
  Frames(kFramesPerTap);
  RunUntil([] { return !IsMatchPending(); });
}

void Player::TakeUnmatched(int count) {
  for (int taken = 0; taken < count; ++taken) {
    WaitForBoard();
    const std::vector<std::string> belt = Belt();
    // Picks the free tile whose tag is rarest on the belt. With A, A, B there, a free C counts 0
    // and goes before B with 1 and A with 2. The belt is read anew for each tile, since the last
    // one changed it.
    TakeTile(std::ranges::min(FreeTiles(), {},
                              [&belt](const SeenTile& tile) { return std::ranges::count(belt, tile.tag); }));
  }
}

void Player::TakeBestTile() {
  const std::vector<SeenTile> tiles = Tiles();
  const Position position = PositionOf(tiles, Belt());

  // The plan holds until a mechanic or a booster changes the board under it.
  std::vector<int> order;
  // Tiles that have left the board drop out here, including the one taken last time. A plan of t1,
  // t2, t3 becomes the indexes of t2 and t3 once t1 is gone.
  for (const auto& planned : _plan) {
    const auto found = std::ranges::find(tiles, planned, &SeenTile::tile);
    if (found != tiles.end()) order.push_back(static_cast<int>(found - tiles.begin()));
  }
  if (!Wins(position, order)) order = Solve(position);
  _plan.clear();
  for (const int index : order) _plan.push_back(tiles[index].tile);

  // With no order at all, any free tile will do, to keep the game moving.
  const auto next = order.empty() ? std::ranges::find(tiles, true, &SeenTile::free) : tiles.begin() + order.front();
  if (next == tiles.end()) throw std::runtime_error("No tile can be taken. " + Describe());
  TakeTile(*next);
}

void Player::WinStage() {
  WaitForBoard();
  const auto runner = ScenarioRunner::Instance;
  // The step is captured once the board is ready, and any change of it ends the stage. It is
  // compared before anything is tapped, so that no tile of the next stage is taken.
  RunUntil(
      [this, runner, step = runner->ScenarioProgress()] {
        if (runner->ScenarioProgress() != step) return true;
        FreeTiles().empty() ? ClearTheWay() : TakeBestTile();
        return false;
      },
      kStagePatience);
}

void Player::WinLevel() {
  while (!IsLevelWon()) {
    WinStage();
    Frames(2);
  }
  // The state changes to WaitingForRewards before the panel need be showing, so the panel is
  // waited for separately.
  RunUntil([] { return ScenarioRunner::Instance->panelReward->node().IsActive(); });
}

void Player::LoseStage() {
  WaitForBoard();
  while (!TilesBelt::instance->IsFull()) TakeUnmatched(1);
  // The belt is tested after every single tile, because another TakeUnmatched could reach
  // ClearTheWay, which would tap this very button away.
  WaitForButton("play_on");
}

}  // namespace driver
