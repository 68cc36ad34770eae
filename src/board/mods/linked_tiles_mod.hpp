// Ropes: two tiles of one layer are tied together, and go to the belt together or not at all.
#pragma once

#include <vector>

#include "board/mods/base_mod.hpp"

namespace engine {
class LineRenderer;
}

namespace game {

struct GraphicsCollectionSpriteMaterialPairItem;

using TilePair = std::pair<Ref<PuzzleTile>, Ref<PuzzleTile>>;

class LinkedTilesMod final : public BaseMod {
 public:
  explicit LinkedTilesMod(Template ropeEnd) : BaseMod(MECHANICS::MECHANIC_ROPE, std::move(ropeEnd)) {}

  // Only layers with three or more plain tiles get ropes, so there may be fewer than `count`.
  static std::vector<TilePair> CreateConnections(const Refs<PuzzleTile>& tiles, int count);

  void BeginBoard(Puzzle& board) override;
  void ApplyMod(const Refs<PuzzleTile>& tiles, int count) override;
  int DefaultCount() const override { return 1; }

 private:
  void Tie(const TilePair& pair);
  void CutRopes(const Puzzle& board);

  // As many are tied again after the shuffle.
  int _ropesCutByShuffle = 0;
  Tween _recreation;
  // Of the next look; it runs on from stage to stage.
  int index = 0;
};

// One end of a rope: a knot on its tile, and the line from there half way to the other end.
class LinkedTilesModView final : public TileModComponent {
 public:
  struct Parts {
    Ref<SpriteRenderer> knot;
    // Darkens the knot while the pair cannot be taken.
    Ref<SpriteRenderer> shade;
    Ref<LineRenderer> line;
    Template dissolve;
  };
  explicit LinkedTilesModView(Parts parts) : TileModComponent({parts.knot}), _parts(std::move(parts)) {}

  // Without a look the template's own stays.
  void Connect(Ref<LinkedTilesModView> otherEnd, const GraphicsCollectionSpriteMaterialPairItem* look);
  bool IsTied() const { return !_disposed; }
  void Cut();

  void SetDim(float /*grey*/, float alpha) override { SetFade(alpha); }
  void SetFade(float alpha) override { _tileAlpha = alpha; }
  void SetOrderLayer(int layer) override;
  bool IsValid() const override;
  void Play() override;
  void InteractionStart() override;
  void InteractionEnd() override;

 private:
  void OnLateUpdate() override;
  Ref<PuzzleTile> Partner() const;
  void Dispose();

  Parts _parts;
  Ref<LinkedTilesModView> _otherEnd;
  float _age = 0;
  float _tileAlpha = 1;
  float _shade = 0;
  bool _disposed = false;
};

Node& BuildRopeEnd(Node& parent);

}  // namespace game
