// Decides whether the finished screen offers Home, Next or both, and whether Home calls for attention.
#pragma once

#include "core/prelude.hpp"

namespace game {

class PuzzleEndButtonsHandler final : public Component {
 public:
  struct Parts {
    Ref<Node> homeButton;
    Ref<Node> nextLevelButton;
    Ref<Node> upgradeRedDot;
  };
  explicit PuzzleEndButtonsHandler(Parts parts) : _parts(parts) {}

 private:
  void OnEnable() override;
  Routine RemindOfUpgrade();

  Parts _parts;
};

}  // namespace game
