/*
 * Small helpers that create flat nodes and sprites under a given parent and restart effects.
 */
#include "board/board_sprites.hpp"

#include "board/board_space.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

Node& AddFlatChild(Node& parent, std::string name, Vec3 position) {
  Node& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(position);
  child.SetLocalEuler(board_space::kFlat);
  return child;
}

// Only the position is set here, not a rotation, so the sprite lies flat only if its parent does.
Ref<SpriteRenderer> AddSprite(Node& parent, std::string name, Picture picture, Vec2 size, Vec3 position) {
  Node& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(position);
  return child.Add<SpriteRenderer>(picture, size, board_space::kTileOrder);
}

void Replay(Node& effect) {
  // Switching on an already active node would change nothing, so it goes off first.
  effect.SetActive(false);
  effect.SetActive(true);
}

}  // namespace game
