// Marks the location's sun.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Light_Controller : public Component {
 public:
  static inline Ref<Light_Controller> Instance;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace game
