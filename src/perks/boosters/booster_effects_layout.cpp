/*
 * Assembles the nodes, sprites, tweens and particles that the boosters show. The two
 * AddBoosterEffects overloads hand the build functions to the belt and the board, and the booster
 * code later passes them to Instantiate under a tile, the belt or an anchor. The order of children
 * matters, since callers reach the animated part of the undo and swarm effects through child(0).
 */
#include "perks/boosters/booster_effects_layout.hpp"

#include "board/belt/tiles_belt.hpp"
#include "board/board_space.hpp"
#include "board/play_area.hpp"
#include "board/puzzle.hpp"
#include "engine/motion/clip_player.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ui/theme/palette.hpp"

namespace game {
namespace {

// Above every tile, on the board or on the belt.
constexpr int kEffectOrder = 20;

Ref<SpriteRenderer> AddSprite(Node& parent, std::string_view picture, float size) {
  return parent.AddChild("picture").Add<SpriteRenderer>(Picture(picture), Vec2(size), kEffectOrder);
}

// The tilt sits on a child of its own, so the parent effect can be moved and scaled without
// touching it.
Node& AddFlat(Node& parent) {
  Node& flat = parent.AddChild("flat");
  flat.SetLocalEuler(board_space::kFlat);
  return flat;
}

// Repeats one full turn, in the direction of the sign: 540 takes 360 / 540 = 0.67 s a turn, and
// -450 turns the other way in 0.8 s. Linear easing hides the joins between turns. The speed
// divides, so it must not be zero.
void Spin(Node& node, float degreesPerSecond) {
  tween::RotateBy(node, {0, 0, std::copysign(360.0f, degreesPerSecond)}, 360 / std::abs(degreesPerSecond))
      .Ease(ease::Linear)
      .Loops(Tween::kForever);
}

void AddSparkles(Node& parent, float seconds, float speed) {
  const auto sparkles = parent.AddChild("sparkles")
                            .Add<ParticleSystem>({
                                .pictures = {Picture("perks/effects/sparkle")},
                                .colors = {kWhite, theme::kYellow},
                                .rate = 45,
                                .duration = seconds,
                                .lifetime = {0.35f, 0.7f},
                                .speed = {speed / 3, speed},
                                .size = {0.25f, 0.55f},
                                .endSize = 0.2f,
                                .worldSpace = true,
                                .destroyWhenDone = true,
                            });
  // One below the pictures, so the sparkles are drawn behind them.
  sparkles->sortingOrder = kEffectOrder - 1;
}

KeyClip SweepClip() {
  // The swing ends on the pose it starts from, so the loop has no jump. The track finds its node
  // by the name "grip", which must match the one in BuildSweepEffect.
  const std::vector<Key> swing{{0, kZero}, {0.06f, Vec3(0, 0, -22)}, {0.18f, Vec3(0, 0, 20)}, {0.24f, kZero}};
  return {.name = "sweep", .loop = true, .tracks = {{"grip", Channel::Rotation, swing}}};
}

}  // namespace

Node& BuildTileMarker(Node& tile) {
  constexpr float kFlashTime = 0.5f;
  Node& marker = tile.AddChild("marker");
  const auto ring = AddSprite(marker, "perks/effects/marker", kTileSize * 1.2f);
  ring->color = theme::kYellow;
  tween::Scale(ring->node(), 1.3f, kFlashTime);
  // The marker removes itself when the fade ends, so whoever builds one need not keep it.
  tween::Fade(*ring, 0, kFlashTime).Ease(ease::InQuad).OnComplete(marker, [&marker] { marker.Destroy(); });
  return marker;
}

Node& BuildUndoEffect(Node& tile) {
  Node& effect = tile.AddChild("undo_effect");
  // The picture spins inside "orb", so a caller can scale the orb apart from the spin. The orb
  // must be added before the sparkles to stay child(0).
  Spin(AddSprite(effect.AddChild("orb"), "perks/effects/rewind", kTileSize * 0.9f)->node(), 540);
  AddSparkles(effect, 0.9f, 2);
  return effect;
}

Node& BuildSweepEffect(Node& belt) {
  // The broom swings about its grip, and its bristles rest on the effect's origin.
  constexpr Vec3 kGrip{0.7f, 1.1f, 0};
  Node& effect = belt.AddChild("sweep_effect");
  Node& flat = AddFlat(effect);
  Node& grip = flat.AddChild("grip");
  grip.SetLocalPosition(kGrip);
  AddSprite(grip, "perks/effects/broom", 2.3f)->pivot = {0.62f, 0.7f};
  AddSparkles(flat, 1, 2);

  const auto player = effect.Add<ClipPlayer>();
  // Switched off before it has a clip, so that the broom arrives without swinging; the sweep
  // routine enables it. The autoPlay name has to match the clip added here.
  player->SetEnabled(false);
  player->AddClip(SweepClip());
  player->autoPlay = "sweep";
  return effect;
}

Node& BuildSwarmEffect(Node& anchor) {
  Node& effect = anchor.AddChild("swarm_effect");
  Node& flat = AddFlat(effect.AddChild("whirlwind"));
  Spin(AddSprite(flat, "perks/effects/whirl", 5)->node(), -450);
  const auto arrows = AddSprite(flat, "perks/icons/shuffle", 1.6f);
  // Both pictures start at the same order, so this puts the arrows on top of the whirl.
  ++arrows->sortingOrder;
  AddSparkles(flat, 2.2f, 5);
  return effect;
}

void AddBoosterEffects(TilesBelt& belt) {
  belt._tile_marker = BuildTileMarker;
  belt._animation_booster_undo_object = BuildUndoEffect;
  belt._animation_booster_erase_object = BuildSweepEffect;
  belt._vignetteSpriteUndo = Picture("perks/effects/vignette_undo");
  belt._vignetteSpriteErase = Picture("perks/effects/vignette_move");
}

void AddBoosterEffects(Puzzle& board) {
  board._animation_booster_shuffle_object = BuildSwarmEffect;
  board._vignetteSpriteShuffle = Picture("perks/effects/vignette_shuffle");
}

}  // namespace game
