// Secret tiles: a cover hides the picture until the tile is taken.
#pragma once

#include "board/mods/base_mod.hpp"

namespace game {

// Mounts covers on randomly chosen plain tiles, each cover being a TileHiddenMod that hides its
// tile's picture until Play removes it.
class HiddenTilesMod final : public BaseMod {
 public:
  explicit HiddenTilesMod(Template cover) : BaseMod(MECHANICS::MECHANIC_SECRET_TILE, std::move(cover)) {}

 private:
  void Attach(const Refs<PuzzleTile>& tiles, int count) override { MountOnFirst(ShuffledPlainTiles(tiles), count); }
  int DefaultCount() const override;
};

class TileHiddenMod final : public TileModComponent {
 public:
  // Both pictures also go to the base class, so they dim, fade and sort with the tile.
  TileHiddenMod(Ref<SpriteRenderer> cover, Ref<SpriteRenderer> questionMark, Ref<Node> effect)
      : TileModComponent({cover, questionMark}), _cover(cover), _questionMark(questionMark), _effect(effect) {}

  void Play() override;

 private:
  void OnUpdate() override;
  void Uncover();

  // Kept separately because Uncover moves and fades the cover differently from the question mark.
  Ref<SpriteRenderer> _cover;
  Ref<SpriteRenderer> _questionMark;
  Ref<Node> _effect;
  // Set by the first Play and not reset.
  bool _played = false;
};

Node& BuildSecretCover(Node& parent);

}  // namespace game
