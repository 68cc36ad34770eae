// Spaces out a row of belt points, and gives the belt the picture that goes with that row.
#pragma once

#include <vector>

#include "core/prelude.hpp"

namespace game {

enum class BeltPointsMod { EXTEND, BLOCK };

struct BeltPointsSettings {
  // The row's ends.
  float _x0 = 0;
  float _x1 = 0;
  // Taken out of the first gap.
  float _xS = 0;
  int _slotsCount = 0;
  Picture _sprite;
  std::vector<BeltPointsMod> MODS;
  // Worked out when the set is laid out.
  float _rightStep = 0;
  float _leftStep = 0;
};

// The points are its node's children.
class BeltPointsAlignment final : public Component {
 public:
  using Mod = BeltPointsMod;

  BeltPointsAlignment(std::vector<BeltPointsSettings> sets, Ref<SpriteRenderer> picture)
      : _sets(std::move(sets)), _spriteRenderer(picture) {}

  void Mod_Add(Mod mod);
  void Mod_Remove(Mod mod);
  void Reset();
  // By the first set that has every attached mod, or else by the last one used.
  void Setup();

 private:
  std::vector<BeltPointsSettings> _sets;
  std::size_t _current = 0;
  Ref<SpriteRenderer> _spriteRenderer;
  std::vector<Mod> MODS;
};

}  // namespace game
