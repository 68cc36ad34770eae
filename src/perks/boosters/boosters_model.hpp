// What the boosters need of the game root: their pictures and their unlock points.
#pragma once

#include "perks/boosters/boosters_settings.hpp"

namespace game {

struct GraphicsCollection;

class BoostersModel {
 public:
  BoostersModel(const game::GraphicsCollection& graphics, const BoostersSettings& settings)
      : _graphics(graphics), _settings(settings) {}

  const game::GraphicsCollection& GraphicsCollection() const { return _graphics; }
  const BoostersUnlockSettings& Unlock() const { return _settings.Unlock(); }

 private:
  const game::GraphicsCollection& _graphics;
  const BoostersSettings& _settings;
};

}  // namespace game
