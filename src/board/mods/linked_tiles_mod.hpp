// Ropes: two tiles of one layer are tied together, and go to the belt together or not at all.
#pragma once

#include <vector>

#include "board/mods/base_mod.hpp"

namespace game {

class LinkHeadRender;
class LinkRender;

struct LinkedTilesModHelper {
  // Only layers with more than `connectionSize` plain tiles get ropes, so there may be fewer than asked for.
  static std::vector<Refs<PuzzleTile>> CreateConnections(const Refs<PuzzleTile>& tiles, int connectionsCount,
                                                         int connectionSize);
};

class LinkedTilesMod final : public BaseMod {
 public:
  explicit LinkedTilesMod(Template ropeEnd) : BaseMod(MECHANICS::MECHANIC_ROPE, std::move(ropeEnd)) {}

  void BeginBoard(Puzzle& board) override;

  // A roped tile has been taken.
  Event<Ref<PuzzleTile>> OnPlay;

 private:
  void Attach(const Refs<PuzzleTile>& tiles, int count) override;
  int DefaultCount() const override { return 1; }
  void Tie(const Refs<PuzzleTile>& connection);
  void CutRopes(const Puzzle& board);

  // As many are tied again after the shuffle.
  std::vector<Refs<PuzzleTile>> connectionsRemovedByShuffle;
  Tween _recreation;
  // Of the next look; it runs on from stage to stage.
  int index = 0;
};

// One end of a rope: a knot on its tile, and the line from there half way to the other end.
class LinkedTilesModView final : public TileModComponent {
 public:
  struct Parts {
    Ref<LinkRender> line;
    Ref<LinkHeadRender> head;
    Template dissolve;
  };
  explicit LinkedTilesModView(Parts parts) : TileModComponent({}), _parts(std::move(parts)) {}

  void Connect(LinkedTilesMod& applier, const Refs<PuzzleTile>& connection);
  bool IsTied() const { return !_disposed; }
  void Cut();

  // The knot has a shade of its own, so only the alpha counts.
  void SetDim(float /*grey*/, float alpha) override { SetFade(alpha); }
  void SetFade(float alpha) override;
  void SetOrderLayer(int layer) override;
  bool IsValid() const override;
  void Play() override;
  void InteractionStart() override;
  void InteractionEnd() override;

  // Its own tile included.
  Refs<PuzzleTile> connectedTiles;

 private:
  Refs<PuzzleTile> Partners() const;
  void FollowPartner(Ref<PuzzleTile> taken);
  void Dispose();

  Parts _parts;
  Ref<LinkedTilesMod> _linkedTilesMod;
  bool _disposed = false;
};

Node& BuildRopeEnd(Node& parent);

}  // namespace game
