/*
 * Shows a joker tile's state as a curtain, a frame with a hat, and a badge with the remaining
 * count. Both views only listen to the events of JokerTileMod: JokerTileView moves the curtain and
 * plays the sparkles, while JokerTileCountdownView handles the badge. BuildJoker creates the
 * pictures first, then the mod, then the views that subscribe to it.
 */
#include "board/mods/joker_tile_views.hpp"

#include "board/board_sprites.hpp"
#include "board/tiles/tile_layout.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "ui/theme/labels.hpp"

namespace game {
namespace {

constexpr float kCurtainTime = 0.25f;
constexpr float kFadeTime = 0.2f;

}  // namespace

void JokerTileView::OnCreate() {
  JokerTileMod& joker = *_parts.joker;
  joker.StateChanged.Add(this, [this](JokerTileState, JokerTileState state) { Show(state); });
  joker.CountdownChanged.Add(this, [this](int count) {
    // No sparkle for the number set during Init, nor for reaching zero.
    if (count > 0 && _parts.joker->GetState() != JokerTileState::Init) Replay(*_parts.vfx_countChange);
  });
  joker.EffectStarted.Add(this, [this] { _parts.vfx_onDestroy->SetActive(true); });
}

void JokerTileView::Show(JokerTileState state) const {
  const bool locked = state == JokerTileState::CountingTiles;
  Node& curtain = _parts.filler->node();
  tween::Kill(curtain);
  // The curtain covers the tile only while it is counting; any other state rolls it up.
  tween::Scale(curtain, Axis::Y, locked ? 1 : 0, kCurtainTime).Ease(locked ? ease::OutBack{} : ease::OutCirc);
  if (state != JokerTileState::Unlock) return;
  for (const auto& picture : {_parts.hat, _parts.border, _parts.filler}) {
    // The fade waits for the curtain to finish, so the joker is gone 0.45 s after unlocking.
    tween::Fade(*picture, 0, kFadeTime).Delay(kCurtainTime);
  }
}

void JokerTileCountdownView::OnCreate() {
  _joker->StateChanged.Add(this, [this](JokerTileState, JokerTileState state) {
    _countDownImage->node().SetActive(state == JokerTileState::CountingTiles);
  });
  _joker->CountdownChanged.Add(this, &JokerTileCountdownView::Show);
}

// The badge and its number are not in the mod's picture list, so they need their own way to follow
// the tile's order.
void JokerTileCountdownView::SetOrderLayer(int layer) {
  _countDownImage->sortingOrder = layer;
  _text->sortingOrder = layer;
}

void JokerTileCountdownView::Show(int count) {
  const std::string text = std::to_string(count);
  // Repeating the same number changes nothing and gives no punch.
  if (std::exchange(_text->text, text) == text) return;
  Node& badge = _countDownImage->node();
  tween::Kill(badge);
  // A punch cut short leaves the badge at an odd size; without the reset, quick counts would build
  // on it.
  badge.SetLocalScale(1);
  tween::PunchScale(badge, Vec3(PunchScale), PunchScaleDuration);
}

Node& BuildJoker(Node& parent) {
  Node& root = parent.AddChild("joker");
  const auto curtain = AddModPicture(root, "joker_curtain", {1.7f, 1.6f}, {0, 0.89f});
  // Anchored at its top edge, the curtain drops from above as its height scales from 0 to 1.
  curtain->pivot.y = 1;
  curtain->node().SetLocalScale({1, 0, 1});

  const auto badge = AddModPicture(root, "joker_badge", Vec2(1.05f), {0.56f, -0.56f}, 3);
  badge->node().SetActive(false);
  // As a child of the badge, the number is hidden and punched along with it.
  Node& digit = badge->node().AddChild("count");
  digit.SetLocalPosition({0, 0, -0.02f});
  const auto number = digit.Add<WorldText>();
  number->style = theme::OutlinedStyle(0.85f);
  number->style.minSize = 0;
  number->box = tile_layout::kFaceSize;

  const auto border = AddModPicture(root, "joker_frame", tile_layout::kFaceSize, {0, 0}, 1);
  const auto hat = AddModPicture(root, "joker_hat", {1.5f, 0.94f}, {0, 1.08f}, 2);
  const auto joker = root.Add<JokerTileMod>(Refs<SpriteRenderer>{curtain, border, hat});
  // The view needs the mod to subscribe to, so the mod gets its link back to the view only
  // afterwards.
  joker->_jokerTileCountdownView = root.Add<JokerTileCountdownView>(joker, badge, number);
  root.Add<JokerTileView>({.joker = joker,
                           .filler = curtain,
                           .border = border,
                           .hat = hat,
                           .vfx_countChange = AddModSparkle(root, 1.3f, theme::kYellow),
                           .vfx_onDestroy = AddModSparkle(root, 2.6f, theme::kViolet)});
  return root;
}

}  // namespace game
