/*
 * Runs a secret tile's cover from the press to its removal. Play sends the tile to the belt, and
 * two timers then detach and scatter the cover and finally destroy it.
 */
#include "board/mods/hidden_tiles_mod.hpp"

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "board/developer_keys.hpp"
#include "board/tiles/puzzle_tile_view.hpp"
#include "board/tiles/tile_layout.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/random.hpp"
#include "ui/theme/palette.hpp"

namespace game {
namespace {

constexpr float kUncoverDelay = 0.15f;
// Has to outlast the animation: the cover is uncovered at 0.15 s and its last fade ends 0.3 s
// later, at 0.45 s.
constexpr float kLifetime = 0.7f;
constexpr float kScatterTime = 0.25f;
constexpr float kFadeTime = 0.1f;
constexpr float kCoverFadeDelay = 0.2f;
constexpr float kScatteredScale = 0.4f;

}  // namespace

int HiddenTilesMod::DefaultCount() const { return rng::Range(0, 2); }

void TileHiddenMod::OnUpdate() {
  // Each cover polls these keys, so a press affects all of them; "c" makes the covers transparent.
  if (DeveloperKeyPressed("z")) SetDim(PuzzleTileView::COLOR_DISABLED, 1);
  if (DeveloperKeyPressed("x")) SetDim(PuzzleTileView::COLOR_ENABLED, 1);
  if (DeveloperKeyPressed("c")) SetDim(PuzzleTileView::COLOR_DISABLED, 0);
}

void TileHiddenMod::Play() {
  // A second call would start another pair of timers.
  if (std::exchange(_played, true)) return;
  SendToBelt();
  After(kUncoverDelay, [this] { Uncover(); });
  After(kLifetime, [this] { node().Destroy(); });
}

// The cover stays behind and tumbles away while the tile flies on.
void TileHiddenMod::Uncover() {
  // Once detached, the cover no longer goes away with the tile, so the timer set in Play has to
  // destroy it.
  node().SetParent(nullptr, KeepWorld::Yes);
  The::Sounds().mechanicSecretTile.Play();
  _effect->SetActive(true);

  Node& cover = _cover->node();
  // The target is relative to the detached root; y is positive, so the cover flies upwards.
  tween::MoveLocal(cover, {rng::Range(-1.0f, 1.0f), rng::Range(0.4f, 1.0f), 0}, kScatterTime).Ease(ease::OutCirc);
  tween::RotateBy(cover, {0, 0, rng::Range(-180.0f, 180.0f)}, kScatterTime);
  tween::Scale(cover, kScatteredScale, kScatterTime).Ease(ease::InBack{0.3f});
  tween::Fade(*_cover, 0, kFadeTime).Delay(kCoverFadeDelay);
  tween::Fade(*_questionMark, 0, kFadeTime);
}

Node& BuildSecretCover(Node& parent) {
  Node& root = parent.AddChild("secret");
  // The question mark is one level up, so it lies in front of the cover.
  root.Add<TileHiddenMod>(AddModPicture(root, "secret_cover", tile_layout::kFaceSize),
                          AddModPicture(root, "question_mark", Vec2(1.5f), {0, tile_layout::kFaceCentre}, 1),
                          AddModSparkle(root, 2, theme::kYellow));
  return root;
}

}  // namespace game
