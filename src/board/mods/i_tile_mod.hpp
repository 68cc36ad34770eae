// A modifier on one tile: it says whether the tile may be pressed and carries out its submission.
#pragma once

#include "core/prelude.hpp"

namespace game {

class PuzzleTile;

class ITileMod {
 public:
  virtual ~ITileMod() = default;

  // The modifier's pictures follow the tile's: grey level, alpha and sorting order.
  virtual void SetDim(float grey, float alpha) = 0;
  virtual void SetFade(float alpha) = 0;
  virtual void SetOrderLayer(int layer) = 0;

  virtual void SetOwnerTile(PuzzleTile& owner) = 0;
  // Right after it has been attached.
  virtual void Prepare() = 0;
  virtual bool IsValid() const = 0;
  // The tile has been submitted; sending it to the belt is now the modifier's business.
  virtual void Play() = 0;
  virtual void InteractionStart() {}
  virtual void InteractionEnd() {}
};

}  // namespace game
