// The puzzle scene's camera. It frames the play area between the header and the belt, whatever the screen's shape.
#pragma once

#include "core/prelude.hpp"

namespace game {

class CameraPuzzle final : public Component {
 public:
  static inline Ref<CameraPuzzle> instance;

  static void SetPosition(Vec3 position);
  static void AddPosition(Vec3 offset);
  static void SetSize(float size);

  Ref<Camera> camera() const;
  // The screen height, in pixels from the bottom, of the booster bar's upper edge.
  static float BoosterBarTop();

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void Frame();

  Vec3 _offset{0};
  Vec2 _framedSize{0};
  Box2 _framedSafeArea;
};

}  // namespace game
