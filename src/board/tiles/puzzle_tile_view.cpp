/*
 * Turns a tile's events into looks. A state change picks the side picture and then either shades
 * the sprites or, for a collected tile, only raises their sorting orders. Shading multiplies in
 * the global fade, while Fade sets alpha directly, so a board can be given its states while hidden
 * and be faded in later.
 */
#include "board/tiles/puzzle_tile_view.hpp"

#include "board/board_space.hpp"
#include "board/mods/i_tile_mod.hpp"
#include "engine/motion/trail_renderer.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ui/catalogues/catalogues.hpp"

namespace game {
namespace {

constexpr float kShadowAlpha = 0.3f;
constexpr float kLightUpTime = 0.1f;
constexpr int kHintPulses = 2;
constexpr float kHintScale = 0.92f;
constexpr float kHintStrokeTime = 0.25f;

void TintSprite(SpriteRenderer& sprite, Color color, float seconds) {
  // A tint still running would go on writing over the new colour.
  tween::Kill(sprite);
  if (seconds > 0) {
    tween::Tint(sprite, color, seconds);
  } else {
    sprite.color = color;
  }
}

void FadeSprite(SpriteRenderer& sprite, float alpha, float seconds) {
  if (seconds > 0) {
    tween::Fade(sprite, alpha, seconds);
  } else {
    sprite.color.a = alpha;
  }
}

}  // namespace

void PuzzleTileView::Init(IPuzzleTile& tile) {
  _puzzleTile = tile;
  tile.StateChanged.Add(this, &PuzzleTileView::OnStateChanged);
  tile.StackChanged.Add(this, &PuzzleTileView::ShowSide);
}

void PuzzleTileView::OnStateChanged(PuzzleTileState state) {
  // An enabled tile shows the active side even if it is stacked, as the top of a side stack does.
  ShowSide(state != PuzzleTileState::enabled && _puzzleTile->Stacked());
  switch (state) {
    case PuzzleTileState::enabled:
      return Shade(COLOR_ENABLED, kShadowAlpha, kLightUpTime);
    case PuzzleTileState::disabled:
      return Shade(COLOR_DISABLED, kShadowAlpha, 0);
    case PuzzleTileState::collected:
      return ShowCollected();
    case PuzzleTileState::stashed:
      return Shade(COLOR_STASHED, 0, 0);
    case PuzzleTileState::stashedTop:
      return Shade(COLOR_STASHEDTOP, 0, 0);
  }
}

void PuzzleTileView::Shade(float grey, float shadowAlpha, float seconds) {
  const float fade = GLOBAL_FADE_VALUE;
  for (const auto& sprite : Body()) TintSprite(*sprite, Color::Grey(grey, fade), seconds);
  // At full fade the shadow of an enabled tile has alpha 0.3; at a global fade of 0 it vanishes
  // with the body.
  TintSprite(*_parts.tile_shadow, Color::Grey(grey, shadowAlpha * fade), seconds);
  for (const auto& mod : _puzzleTile->Mods()) mod->SetDim(grey, fade);
}

void PuzzleTileView::ShowSide(bool stacked) {
  _parts.tile_depth->picture = stacked ? _parts.tile_side_inactive : _parts.tile_side_active;
}

void PuzzleTileView::ShowCollected() {
  SetSortingOrder(board_space::kFlyingOrder);
  // Must follow SetSortingOrder, which gives the item and the shadow the same order as the body.
  _parts.content->sortingOrder = board_space::kFlyingItemOrder;
  _parts.tile_shadow->sortingOrder = board_space::kTileOrder;
  _parts.trail->sortingOrder = board_space::kFlyingOrder;
  for (const auto& mod : _puzzleTile->Mods()) mod->SetOrderLayer(board_space::kFlyingModOrder);
}

void PuzzleTileView::Fade(float value, float time) {
  for (const auto& sprite : Body()) FadeSprite(*sprite, value, time);
  FadeSprite(*_parts.tile_shadow, kShadowAlpha * value, time);
  for (const auto& mod : _puzzleTile->Mods()) mod->SetFade(value);
}

void PuzzleTileView::SetSortingOrder(int order) {
  for (const auto& sprite : Body()) sprite->sortingOrder = order;
  _parts.tile_shadow->sortingOrder = order;
}

void PuzzleTileView::SetGraphics(const GraphicsCollectionTile& sprites) {
  _parts.tile->picture = sprites.Top;
  _parts.tile_side_active = sprites.DepthActive;
  _parts.tile_side_inactive = sprites.DepthInactive;
  ShowSide(false);
}

void PuzzleTileView::StartHintAnimation() {
  // Stopping first restores the resting scale, so the next line cannot record one from the middle
  // of a pulse.
  StopHintAnimation();
  _hintAnimaitonInitialScale = node().localScale();
  const Sequence pulses(node());
  // Two pulses of 0.25 s down and 0.25 s up last 1 s and end at the recorded scale.
  for (int pulse = 0; pulse < kHintPulses; ++pulse) {
    pulses.Append(
        tween::Scale(node(), _hintAnimaitonInitialScale * kHintScale, kHintStrokeTime).Ease(ease::InOutBack{}));
    pulses.Append(tween::Scale(node(), _hintAnimaitonInitialScale, kHintStrokeTime).Ease(ease::InOutSine));
  }
  _hintAnimation = pulses;
}

void PuzzleTileView::StopHintAnimation() {
  // Without a running hint the recorded scale may be out of date, so the node's scale is left
  // alone.
  if (!_hintAnimation.IsRunning()) return;
  _hintAnimation.Kill();
  node().SetLocalScale(_hintAnimaitonInitialScale);
}

}  // namespace game
