// The developer's overlay of everything in the wallet.
#pragma once

#include "core/prelude.hpp"

namespace game {

class ResourcesDebugView : public Component {
 public:
  static inline Global<bool> isActive;

  // Shows or hides it, now and in later scenes.
  static void Switch(bool on);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  // In the order of `ResourceType`.
  Refs<Text> _labels;
};

}  // namespace game
