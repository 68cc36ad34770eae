// How one end of a rope is drawn.
#pragma once

#include "core/prelude.hpp"

namespace engine {
class LineRenderer;
}

namespace game {

class LinkedTilesModView;

// The line, which grows from its own node half way to the target.
class LinkRender final : public Component {
 public:
  static constexpr float linewidth = 0.3f;
  static constexpr float connectionDelay = 1;

  explicit LinkRender(Ref<LineRenderer> line) : _lineRenderer(line) {}

  Ref<LineRenderer> _lineRenderer;
  Ref<Node> _target;

 private:
  void OnLateUpdate() override;

  float _age = 0;
};

// The knot, shaded while its rope cannot be taken.
class LinkHeadRender final : public Component {
 public:
  LinkHeadRender(Ref<SpriteRenderer> knot, Ref<SpriteRenderer> shade)
      : _graphicRenderer(knot), _vignetteRenderer(shade) {}

  Ref<SpriteRenderer> _graphicRenderer;
  Ref<SpriteRenderer> _vignetteRenderer;
  Ref<LinkedTilesModView> _linkedTilesModView;
  float tileAlpha = 1;

 private:
  static constexpr float transperant = 0;
  static constexpr float solid = 1;

  void OnLateUpdate() override;

  float _age = 0;
  float _shade = transperant;
};

}  // namespace game
