/*
 * Holds what the tile mechanics share: choosing free candidates, mounting a template on a tile,
 * and keeping the mounted pictures in step with it. An applier usually filters tiles through
 * ShuffledPlainTiles and then mounts on them, and the mounted component later sends its tile to
 * the belt.
 */
#include "board/mods/base_mod.hpp"

#include "audio/haptic_manager.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/board_space.hpp"
#include "board/board_sprites.hpp"
#include "board/tiles/puzzle_tile_view.hpp"
#include "core/utilities/utilities.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ui/theme/effects.hpp"

namespace game {

Refs<PuzzleTile> ShuffledPlainTiles(Refs<PuzzleTile> tiles) {
  // The list is a copy, so the caller's keeps its order and its entries.
  std::erase_if(tiles, [](const auto& tile) { return !tile || tile->GetModsCount() > 0; });
  Utilities::Shuffle(tiles);
  return tiles;
}

// A count above the list's size mounts on every tile, and one of zero or less on none. Entries
// must not be null.
void BaseMod::MountOnFirst(const Refs<PuzzleTile>& tiles, int count) const {
  for (int i = 0; i < count && i < std::ssize(tiles); ++i) Mount(*tiles[i]);
}

Node& BaseMod::Mount(PuzzleTile& tile, TileAttachmentPoint point) const {
  Node& object = Instantiate(_modObject, tile.GetAttachmentPoint(point));
  const auto mod = object.Get<ITileMod>();
  tile.AddMod(mod);
  mod->Prepare();
  // The tile may be covered or free at this moment, so the new pictures take the matching shade at
  // once.
  mod->SetDim(tile.IsFree() ? PuzzleTileView::COLOR_ENABLED : PuzzleTileView::COLOR_DISABLED,
              PuzzleTileView::GLOBAL_FADE_VALUE);
  return object;
}

void TileModComponent::SetDim(float grey, float alpha) {
  for (const auto& picture : _pictures) {
    // A tween still running would go on overwriting the colour set here.
    tween::Kill(picture);
    picture->color = Color::Grey(grey, alpha);
  }
}

void TileModComponent::SetFade(float alpha) {
  for (const auto& picture : _pictures) {
    tween::Kill(picture);
    picture->color.a = alpha;
  }
}

void TileModComponent::SetOrderLayer(int layer) {
  for (const auto& picture : _pictures) picture->sortingOrder = layer;
}

bool TileModComponent::IsValid() const { return TilesBelt::instance->GetFreeSlotsCount() > 0; }

bool TileModComponent::SendToBelt() const {
  if (TilesBelt::instance->Holds(_puzzleTileOwner)) return false;
  TilesBelt::instance->AddTileToBelt(_puzzleTileOwner);
  HapticManager::TryStartPuzzleHaptics();
  return true;
}

Ref<SpriteRenderer> AddModPicture(Node& parent, std::string_view name, Vec2 size, Vec2 position, int level) {
  constexpr float kLevelStep = 0.01f;
  const std::string picture(name);
  return AddSprite(parent, picture, Picture("board/mods/" + picture), size,
                   {position, -kLevelStep * static_cast<float>(level)});
}

Node& AddModSparkle(Node& parent, float radius, Color color) {
  Node& effect = parent.AddChild("effect");
  // Switched off before the burst is added, so that it does not play while the template is being
  // built.
  effect.SetActive(false);
  theme::SparkleBurst(effect, radius, color)->sortingOrder = board_space::kEffectOrder;
  return effect;
}

}  // namespace game
