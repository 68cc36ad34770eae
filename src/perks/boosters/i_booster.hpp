// An action that the player can buy from the booster bar.
#pragma once

namespace game {

class IBooster {
 public:
  virtual ~IBooster() = default;

  virtual void Execute() = 0;
};

}  // namespace game
