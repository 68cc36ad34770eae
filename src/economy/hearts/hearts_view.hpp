// A hearts counter with the clock of the next heart.
#pragma once

#include "core/prelude.hpp"

namespace game {

// "Full", or the time to the next heart.
std::string HeartsClockText();

class HeartsView final : public Component {
 public:
  struct Parts {
    Ref<Text> heartsCount;
    Ref<Text> heartsTimer;
    // Shown while more hearts are on their way.
    Ref<Node> addSign;
  };
  explicit HeartsView(Parts parts) : _parts(parts) {}

 private:
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override;

  Parts _parts;
};

}  // namespace game
