#include "board/mods/joker_tiles_mod.hpp"

#include <algorithm>

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "board/belt/belt_slot.hpp"
#include "board/belt/belt_tiles_matcher.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/board_space.hpp"
#include "board/board_sprites.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/tile_layout.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/random.hpp"
#include "perks/boosters/booster_erase.hpp"
#include "perks/boosters/booster_undo.hpp"
#include "ui/theme/labels.hpp"

namespace game {
namespace {

constexpr float kCurtainTime = 0.25f;
constexpr float kFadeTime = 0.2f;
constexpr float kPunchScale = 0.5f;
constexpr float kPunchTime = 0.22f;
constexpr float kLockSoundDelay = 0.2f;
constexpr float kEffectDelay = 0.2f;
constexpr float kMatchDelay = 0.4f;

// A tile that is being added still counts as on the board.
bool IsLastBoardTileLeaving() { return TilesBelt::instance->_puzzle->_puzzle->childCount() <= 1; }

}  // namespace

int JokerTilesMod::DefaultCount() const { return rng::Range(1, 3); }

void JokerTileView::Show(JokerTileState state) const {
  const bool locked = state == JokerTileState::CountingTiles;
  countdownImage->node().SetActive(locked);
  tween::Kill(filler->node());
  tween::Scale(filler->node(), Axis::Y, locked ? 1 : 0, kCurtainTime).Ease(locked ? ease::OutBack{} : ease::OutCirc);
  if (state != JokerTileState::Unlock) return;
  for (const auto& picture : {hat, border, filler}) tween::Fade(*picture, 0, kFadeTime).Delay(kCurtainTime);
}

void JokerTileView::ShowCountdown(int count) const {
  const std::string text = std::to_string(count);
  if (std::exchange(countdownNumber->text, text) == text) return;
  Node& badge = countdownImage->node();
  tween::Kill(badge);
  badge.SetLocalScale(1);
  tween::PunchScale(badge, Vec3(kPunchScale), kPunchTime);
}

void JokerTileMod::OnUpdate() {
  if (_jokerTileState != JokerTileState::Init) return;
  SetCountdown(kTilesToWaitFor);
  SetState(JokerTileState::Birth);
}

void JokerTileMod::SetOrderLayer(int layer) {
  TileModComponent::SetOrderLayer(layer);
  _jokerTileView.countdownImage->sortingOrder = layer;
  _jokerTileView.countdownNumber->sortingOrder = layer;
}

void JokerTileMod::SetState(JokerTileState state) {
  if (std::exchange(_jokerTileState, state) == state) return;
  _jokerTileView.Show(state);
  Listen(state == JokerTileState::CountingTiles);
}

void JokerTileMod::SetCountdown(int count) {
  _countdown = count;
  _jokerTileView.ShowCountdown(count);
  if (count > 0 && _jokerTileState != JokerTileState::Init) Replay(*_jokerTileView.vfxCountChange);
}

void JokerTileMod::Listen(bool listen) {
  TilesBelt& belt = *TilesBelt::instance;
  if (!listen) {
    belt.BeforeTileAddedToBelt.Remove(this);
    belt._boosterUndo->UndoStarted.Remove(this);
    belt._boosterErase->EraseStarted.Remove(this);
    return;
  }
  belt.BeforeTileAddedToBelt.Add(this, [this](Ref<PuzzleTile>) { CountTile(); });
  belt._boosterUndo->UndoStarted.Add(this, [this](Ref<PuzzleTile> tile) {
    if (tile == _puzzleTileOwner) Reset();
  });
  belt._boosterErase->EraseStarted.Add(this, [this](const Refs<BeltSlot>& slots) {
    if (std::ranges::any_of(slots, [this](const auto& slot) { return slot->tile == _puzzleTileOwner; })) Reset();
  });
}

void JokerTileMod::Play() {
  if (TilesBelt::instance->Holds(_puzzleTileOwner)) return;
  // The board's last tile is never locked: for that instant a belt that it completes would read as full.
  const bool isLast = IsLastBoardTileLeaving();
  SetCountdown(kTilesToWaitFor);
  _puzzleTileOwner->SetLock(!isLast);
  After(kLockSoundDelay, [] { The::Sounds().mechanicJokerTile.Play(); });
  SendToBelt();
  SetState(JokerTileState::CountingTiles);
  if (isLast) Unlock();
}

void JokerTileMod::CountTile() {
  if (IsLastBoardTileLeaving()) return Unlock();
  SetCountdown(std::max(_countdown - 1, 0));
  if (_countdown == 0) Unlock();
}

void JokerTileMod::Unlock() {
  SetState(JokerTileState::Unlock);
  _puzzleTileOwner->SetLock(false);
  The::Sounds().mechanicJokerTileOpen.Play();
  if (!TilesBelt::instance->Matcher().LookForMatches(_puzzleTileOwner)) return;
  After(kEffectDelay, [this] { _jokerTileView.vfxOnDestroy->SetActive(true); });
  After(kMatchDelay, [this] { TilesBelt::TriggerTilesMatch(_puzzleTileOwner->node()); });
}

void JokerTileMod::Reset() {
  _puzzleTileOwner->AddMod(this);
  _puzzleTileOwner->SetLock(false);
  SetState(JokerTileState::Init);
  SetOrderLayer(board_space::kTileOrder);
  _puzzleTileOwner->RestoreOrder();
}

Node& BuildJoker(Node& parent) {
  Node& root = parent.AddChild("joker");
  const auto curtain = AddModPicture(root, "joker_curtain", {1.7f, 1.6f}, {0, 0.89f});
  curtain->pivot.y = 1;
  curtain->node().SetLocalScale({1, 0, 1});

  const auto badge = AddModPicture(root, "joker_badge", Vec2(1.05f), {0.56f, -0.56f}, 3);
  badge->node().SetActive(false);
  Node& digit = badge->node().AddChild("count");
  digit.SetLocalPosition({0, 0, -0.02f});
  const auto number = digit.Add<WorldText>();
  number->style = theme::OutlinedStyle(0.85f);
  number->style.minSize = 0;
  number->box = tile_layout::kFaceSize;

  root.Add<JokerTileMod>(JokerTileView{.filler = curtain,
                                       .border = AddModPicture(root, "joker_frame", tile_layout::kFaceSize, {0, 0}, 1),
                                       .hat = AddModPicture(root, "joker_hat", {1.5f, 0.94f}, {0, 1.08f}, 2),
                                       .countdownImage = badge,
                                       .countdownNumber = number,
                                       .vfxCountChange = AddModSparkle(root, 1.3f, theme::kYellow),
                                       .vfxOnDestroy = AddModSparkle(root, 2.6f, theme::kViolet)});
  return root;
}

}  // namespace game
