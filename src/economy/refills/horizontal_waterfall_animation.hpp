// Pops its node in and then its elements one by one, and out again the other way round.
#pragma once

#include "core/prelude.hpp"

namespace game {

class HorizontalWaterfallAnimation final : public Component {
 public:
  // In display order.
  explicit HorizontalWaterfallAnimation(Refs<Node> elements) : _animatedElementsContainer(std::move(elements)) {}

  void PlayAppearance(Action callback = {});
  // Ends by deactivating the node.
  void PlayDisappearance(Action callback = {});

 private:
  Refs<Node> _animatedElementsContainer;
};

}  // namespace game
