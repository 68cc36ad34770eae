// A text bubble that pops out of a target, stays inside the screen and keeps its arrow on the target.
#pragma once

#include <string_view>
#include <vector>

#include "core/prelude.hpp"
#include "engine/render/text_layout.hpp"
#include "ui/input/swipe_controller.hpp"

namespace game {

struct TooltipTextParameters {
  std::string_view defaultText;
  std::string_view localizationKey;
  float fontSize = 30;
  Align textAlignment = Align::Centre;
};

struct TooltipParameters {
  // 0 stays until it is stopped.
  float lifeTime = 0.75f;
  float popupDistance = 150;
  float containerWidth = 320;
  float containerHeight = 96;
};

class Tooltip final : public Component {
 public:
  struct Parts {
    // Catches a tap anywhere on the screen.
    Ref<Button> closeButton;
    // Has a canvas group.
    Ref<Node> container;
    Ref<Text> text;
    // Drawn pointing down.
    Ref<Node> arrow;
  };
  explicit Tooltip(const Parts& parts) : _parts(parts) {}

  // The bubble goes the opposite way when it has no room in `direction`.
  void StartTooltip(const TooltipTextParameters& text, const TooltipParameters& tip, const Node& target,
                    Direction direction, bool hideOnTapOutside);
  void StopTooltip(float duration);

 private:
  void OnCreate() override;
  void PointArrow(Vec2 boxSize, Vec2 toTarget, Vec2 heading) const;

  Parts _parts;
  Tween _countdown;
};

}  // namespace game
