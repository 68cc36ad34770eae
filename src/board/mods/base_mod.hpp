// The two halves of every tile mechanic: the applier that picks the tiles, and the component that sits on each.
#pragma once

#include "board/mods/i_tile_mod.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "level/mechanics/mechanics.hpp"

namespace game {

class Puzzle;
struct GraphicsCollection;

class ITilesModifier {
 public:
  virtual ~ITilesModifier() = default;

  virtual MECHANICS GetModType() const = 0;
  virtual void PassGraphics(const GraphicsCollection& graphics) = 0;
  // A new board is being built, with or without this mechanic.
  virtual void BeginBoard(Puzzle& /*board*/) {}
  // As many as the developer key attaches.
  virtual void ApplyMod(const Refs<PuzzleTile>& tiles) = 0;
  virtual void ApplyMod(const Refs<PuzzleTile>& tiles, const PuzzleMechanic& mechanic) = 0;
};

// An applier that only needs to know how many to attach.
class TileMod : public ITilesModifier {
 public:
  void ApplyMod(const Refs<PuzzleTile>& tiles) final { Attach(tiles, DefaultCount()); }
  void ApplyMod(const Refs<PuzzleTile>& tiles, const PuzzleMechanic& mechanic) final {
    Attach(tiles, mechanic.countInStage);
  }

 private:
  // On at most `count` tiles, ropes or pairs; tiles that have a modifier already are left alone.
  virtual void Attach(const Refs<PuzzleTile>& tiles, int count) = 0;
  virtual int DefaultCount() const = 0;
};

// An applier that mounts instances of one template.
class BaseMod : public Actor, public TileMod {
 public:
  BaseMod(MECHANICS mechanic, Template modObject) : _mechanic(mechanic), _modObject(std::move(modObject)) {}

  MECHANICS GetModType() const final { return _mechanic; }
  void PassGraphics(const GraphicsCollection& graphics) final { _graphicsCollection = &graphics; }

 protected:
  void MountOnFirst(const Refs<PuzzleTile>& tiles, int count) const;
  Node& Mount(PuzzleTile& tile, TileAttachmentPoint point = TileAttachmentPoint::upper) const;

  const GraphicsCollection* _graphicsCollection = nullptr;

 private:
  MECHANICS _mechanic;
  Template _modObject;
};

// A modifier whose pictures dim, fade and sort with its tile.
class TileModComponent : public Component, public ITileMod {
 public:
  explicit TileModComponent(Refs<SpriteRenderer> pictures) : _pictures(std::move(pictures)) {}

  void SetDim(float grey, float alpha) override;
  void SetFade(float alpha) override;
  void SetOrderLayer(int layer) override;
  void SetOwnerTile(PuzzleTile& owner) override { _puzzleTileOwner = owner; }
  void Prepare() override {}
  // The belt has a slot for the tile.
  bool IsValid() const override;

 protected:
  // With the haptic pulse. False, with nothing done, when the tile is on the belt already.
  bool SendToBelt() const;

  Ref<PuzzleTile> _puzzleTileOwner;
  Refs<SpriteRenderer> _pictures;
};

// The tiles without a modifier, in random order.
Refs<PuzzleTile> ShuffledPlainTiles(Refs<PuzzleTile> tiles);

// A picture in a modifier's template, on the tile's face; each `level` lies a little above the last.
Ref<SpriteRenderer> AddModPicture(Node& parent, std::string_view name, Vec2 size, Vec2 position = {0, 0},
                                  int level = 0);
// A hidden node with a burst of stars, which plays whenever it is switched on.
Node& AddModSparkle(Node& parent, float radius, Color color);

}  // namespace game
