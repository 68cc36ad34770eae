// Components that colour the music for as long as their node is active.
#pragma once

#include "core/prelude.hpp"

namespace game {

// Dulls the music behind an overlay.
class Muffle : public Component {
 public:
  float freq = 1500;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Slows the music to a halt, and brings it back up to speed when it goes. No scene of ours holds one.
class TapeStopEffect : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
