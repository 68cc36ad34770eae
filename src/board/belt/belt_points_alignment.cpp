/*
 * Chooses the settings that suit the attached mods, then places the child points along x and swaps
 * the belt picture. Adding, removing or resetting mods runs the whole layout again.
 */
#include "board/belt/belt_points_alignment.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.hpp"

namespace game {

void BeltPointsAlignment::Mod_Add(Mod mod) {
  MODS.push_back(mod);
  Setup();
}

void BeltPointsAlignment::Mod_Remove(Mod mod) {
  std::erase(MODS, mod);
  Setup();
}

void BeltPointsAlignment::Reset() {
  MODS.clear();
  Setup();
}

void BeltPointsAlignment::Setup() {
  const auto fitting = std::ranges::find_if(_sets, [this](const BeltPointsSettings& set) {
    return std::ranges::all_of(MODS, [&set](Mod mod) { return std::ranges::count(set.MODS, mod) > 0; });
  });
  if (fitting != _sets.end()) _current = fitting - _sets.begin();

  BeltPointsSettings& set = _sets.at(_current);
  // Ends 0 and 6, 7 slots and _xS 0.1 give a step of 0.9: the points fall at 0, 0.9, 1.9, 2.9 and
  // so on.
  const float step = std::abs(set._x1 - set._x0) / static_cast<float>(set._slotsCount - 1) - set._xS;
  set._rightStep = set._leftStep = step;
  for (float index = 0; Node * point : node().children()) {
    point->SetLocalPosition({set._x0 + step * index + set._xS * std::max(index - 1, 0.0f), 0, 0});
    ++index;
  }
  _spriteRenderer->picture = set._sprite;
}

}  // namespace game
