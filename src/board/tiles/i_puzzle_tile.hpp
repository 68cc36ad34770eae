// What a tile and its view know of each other.
#pragma once

#include "board/tiles/puzzle_tile_state.hpp"
#include "core/prelude.hpp"

namespace game {

class ITileMod;
struct GraphicsCollectionTile;

class IPuzzleTile {
 public:
  virtual ~IPuzzleTile() = default;

  Event<PuzzleTileState> StateChanged;
  Event<bool> StackChanged;

  virtual bool Stacked() const = 0;
  // `enabled` when nothing covers the tile, else `disabled`, whatever it looks like.
  virtual PuzzleTileState GetState() const = 0;
  virtual Refs<ITileMod> Mods() const = 0;
};

class IPuzzleTileView {
 public:
  virtual ~IPuzzleTileView() = default;

  virtual void Fade(float value, float time) = 0;
  virtual void FadeOut(float value, float time) = 0;
  virtual void Init(IPuzzleTile& tile) = 0;
  virtual void SetSortingOrder(int order) = 0;
  virtual void SetGraphics(const GraphicsCollectionTile& sprites) = 0;
  virtual void StartHintAnimation() = 0;
  virtual void StopHintAnimation() = 0;
};

}  // namespace game
