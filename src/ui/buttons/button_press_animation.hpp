// The shrink of a button under the finger, and its spring back.
#pragma once

#include "core/prelude.hpp"

namespace game {

class ButtonPressAnimation {
 public:
  explicit ButtonPressAnimation(Ref<Node> resizing = {}) : _resizingTransform(resizing) {}

  void PlayForward() const;
  // The callback belongs to the scaled node.
  void PlayBackwards(Action callback = {}) const;
  void Rest() const;

 private:
  Ref<Node> _resizingTransform;
};

}  // namespace game
