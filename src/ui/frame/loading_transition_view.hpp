// The boot screen: shows the loader's progress, then closes the shop front for the first scene to open.
#pragma once

#include "ui/frame/shop_front.hpp"

namespace game {

class ProgressBar;

class LoadingTransitionView final : public Component {
 public:
  struct Parts {
    ShopFront front;
    // Hidden when the doors close.
    Ref<Node> _image;
    Ref<ProgressBar> _progressBar;
  };
  explicit LoadingTransitionView(const Parts& parts) : _parts(parts) {}

  void PlayCloseAnimation();

 private:
  void OnUpdate() override;

  Parts _parts;
};

// The whole screen on a canvas of its own, with the version label.
Ref<LoadingTransitionView> BuildLoadingScreen();

}  // namespace game
