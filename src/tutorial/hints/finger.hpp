// The two hands of the finger animator: one for buttons, on a canvas, and one for tiles, in the world.
#pragma once

#include "core/prelude.hpp"

namespace game {

// Makes a distance look the same beside a button as beside a tile.
inline constexpr float kCanvasUnitsPerWorldUnit = 66;

// A finger on a canvas has a `canvasGr`; one in the world has the two sprites.
struct FingerReference {
  void ShowPose(bool pressed) const;
  void HidePoses() const;

  Ref<Node> finger;
  // The pressed and the released pose.
  Ref<Node> on;
  Ref<Node> off;
  // Plays whenever it is activated.
  Ref<Node> tapParcticle;
  Ref<CanvasGroup> canvasGr;
  Ref<SpriteRenderer> spriteRenderOn;
  Ref<SpriteRenderer> spriteRenderOff;
};

class HintFinger : public Component {
 public:
  explicit HintFinger(const FingerReference& parts) : reference(parts) {}

  virtual void Place(Vec3 point, Vec3 offset) const = 0;
  virtual void SetAlpha(float alpha) const = 0;

  const FingerReference reference;
};

class Finger final : public HintFinger {
 public:
  static inline Ref<Finger> Instance;

  using HintFinger::HintFinger;
  void Place(Vec3 point, Vec3 offset) const override;
  void SetAlpha(float alpha) const override;

 private:
  void OnCreate() override { Instance = this; }
};

class FingerUI final : public HintFinger {
 public:
  static inline Ref<FingerUI> Instance;

  using HintFinger::HintFinger;
  // Near the right edge the hand comes from the left, and near the bottom from above, so that it stays on screen.
  void Place(Vec3 point, Vec3 offset) const override;
  void SetAlpha(float alpha) const override;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace game
