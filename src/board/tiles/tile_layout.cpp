/*
 * Builds a board tile as a small tree of nodes. BuildTile makes a root that carries the collider
 * and the components, and under it a body with the pictures, the mod holders and the tag label;
 * the trail, the ray origins and the puff hang from the root itself. TileRise then shifts the body
 * alone, frame by frame, so the root's own position is left to the code that moves the tile.
 */
#include "board/tiles/tile_layout.hpp"

#include "board/board_space.hpp"
#include "board/board_sprites.hpp"
#include "board/play_area.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "board/tiles/puzzle_tile_view.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/motion/trail_renderer.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "tools/overlays/show_tag.hpp"
#include "ui/theme/effects.hpp"
#include "ui/theme/labels.hpp"

namespace game {
namespace {

using namespace tile_layout;

// Sets a tile a little further up the screen for each layer under it, so that a pile reads as one. The collider moves
// along, by less than half a cell: a tap hits what it sees, and the rays still meet the same tiles.
class TileRise final : public Component {
 public:
  TileRise(Node& body, Ref<PuzzleTile> tile) : _body(body), _tile(tile) {}

 private:
  static constexpr float kRisePerLayer = 0.06f;
  // Reached at five layers, 5 * 0.06 = 0.3; tiles higher up rise no further.
  static constexpr float kLargestRise = 0.3f;
  // Counted per frame, not per second: going from flat to the full 0.3 takes about ten frames.
  static constexpr float kStepPerFrame = 0.03f;
  static constexpr float kHighestLayer = 100;

  void OnLateUpdate() override {
    const float height = node().localPosition().y;
    // A lifted tile keeps the rise it had, because its height no longer tells its layer.
    if (height >= board_space::kLiftedHeight) return;
    const float layer = height - Puzzle::DepthOffset;
    const bool inPile = !_tile->Stacked() && layer < kHighestLayer;
    // Layer 2 asks for 0.12. A stacked tile, or one at layer 100 or above, goes back to 0.
    const float wanted = inPile ? std::clamp(layer * kRisePerLayer, 0.0f, kLargestRise) : 0;
    if (_rise == wanted) return;
    // Within one step of the goal this gives exactly `wanted`, so the equality test above can end
    // the work.
    _rise = std::clamp(wanted, _rise - kStepPerFrame, _rise + kStepPerFrame);
    _body->SetLocalPosition({0, _rise, 0});
    // The collider sits on the root, which does not rise, so its centre has to follow the body by
    // hand.
    _tile->_collider->centre.y = _rise;
  }

  Ref<Node> _body;
  Ref<PuzzleTile> _tile;
  float _rise = 0;
};

// The four origins lie half a unit from the centre, towards the corners. They hang from the root,
// so the rise of the body does not shift them.
Node& AddRayOrigins(Node& tile) {
  Node& caster = tile.AddChild("caster");
  for (const float x : {-0.5f, 0.5f}) {
    for (const float y : {-0.5f, 0.5f}) caster.AddChild("origin").SetLocalPosition({x, y, 0});
  }
  return caster;
}

Ref<TrailRenderer> AddTrail(Node& tile) {
  Node& holder = tile.AddChild("trail");
  holder.SetLocalPosition({0, 0, 0.15f});
  const auto trail = holder.Add<TrailRenderer>();
  trail->time = 0;
  trail->look = {.width = 1.7f, .endWidth = 0.5f, .endAlpha = 0};
  trail->color = theme::kCream.WithAlpha(0.65f);
  trail->sortingOrder = board_space::kTileOrder;
  return trail;
}

Node& AddPuff(Node& tile) {
  Node& puff = tile.AddChild("puff");
  // Switched off before the effects are added, so that they start out hidden with the node.
  puff.SetActive(false);
  theme::Puff(puff, 1.7f)->sortingOrder = board_space::kEffectOrder;
  theme::SparkleBurst(puff, 3)->sortingOrder = board_space::kEffectOrder + 1;
  return puff;
}

Node& AddTagLabel(Node& body) {
  Node& label = body.AddChild("tag");
  label.SetLocalPosition({0, -0.45f, -0.2f});
  const auto text = label.Add<WorldText>();
  text->style = theme::OutlinedStyle(0.7f);
  text->style.minSize = 0;
  text->box = kFaceSize;
  text->sortingOrder = board_space::kTileOrder;
  return label;
}

}  // namespace

Ref<PuzzleTile> BuildTile(Node& parent) {
  Node& root = AddFlatChild(parent, "tile");
  root.layer = board_space::kBoardLayer;
  Node& body = root.AddChild("body");

  const Picture side("board/tile/side");
  const auto shadow = AddSprite(body, "shadow", Picture("board/tile/shadow"), kShadowSize, {0, -0.22f, 0.2f});
  // The side spans -1.25 to 1 in height and the face's square -1 to 1: the tops line up and 0.25
  // of thickness shows below.
  const auto thickness = AddSprite(body, "side", side, kSideSize, {0, kSideCentre, 0.1f});
  const auto face = AddSprite(body, "face", Picture("board/tile/face"), kFaceSize);
  const auto content = AddSprite(body, "item", {}, Vec2(2.02f), {0, kFaceCentre, -0.03f});
  // The item is scaled as a node, so its box of 2.02 comes out at about 1.5 on the tile.
  content->node().SetLocalScale(OriginalContentScale);
  content->keepAspect = true;
  const auto trail = AddTrail(root);

  Node& upper = body.AddChild("mods_upper");
  upper.SetLocalPosition({0, 0, -0.06f});
  Node& lower = body.AddChild("mods_lower");
  lower.SetLocalPosition({0, -0.7f, -0.14f});

  root.Add<PuzzleTileView>({.content = content,
                            .tile = face,
                            .tile_depth = thickness,
                            .tile_shadow = shadow,
                            .trail = trail,
                            .tile_side_active = side,
                            .tile_side_inactive = Picture("board/tile/side_stacked")});
  Node& tagLabel = AddTagLabel(body);
  // The arguments are evaluated before the component is added, so the collider, the ray origins
  // and the puff already exist when PuzzleTile is made. ShowTag and TileRise take the finished
  // tile and therefore come after it.
  const auto tile = root.Add<PuzzleTile>({.modAttachmentUpper = upper,
                                          .modAttachmentLower = lower,
                                          .content = content,
                                          .shadow = shadow,
                                          .trail = trail,
                                          .caster = AddRayOrigins(root),
                                          .puff = AddPuff(root),
                                          .collider = root.Add<BoxCollider>(Vec3(kTileSize, kTileSize, 0.2f)),
                                          .tag = tagLabel});
  tagLabel.Add<ShowTag>(tile);
  root.Add<TileRise>(body, tile);
  return tile;
}

}  // namespace game
