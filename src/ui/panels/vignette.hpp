// Darkens the screen's edges while a booster plays. "ui/vignette" is the plain picture for it.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Vignette final : public Component {
 public:
  static inline Callback<Picture> OPEN;
  static inline Callback<> CLOSE;
  static inline Callback<int> CHANGE;
  static inline Callback<> RESTORE;

  Vignette(Ref<Image> img, Ref<Canvas> canvas) : _img(img), _canvas(canvas) {}

  // No picture keeps the last one.
  void Open(Picture sprite);
  void Close() { VignetteState(0); }
  void VignetteState(float alpha);
  void ChangeLayer(int order);
  void RestoreLayer();

 private:
  void OnCreate() override;

  Ref<Image> _img;
  Ref<Canvas> _canvas;
};

}  // namespace game
