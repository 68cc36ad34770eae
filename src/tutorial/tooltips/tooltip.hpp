// A text bubble that pops out of a target, stays inside the screen and keeps its arrow on the target.
#pragma once

#include <string_view>
#include <vector>

#include "core/prelude.hpp"
#include "engine/render/text_layout.hpp"
#include "ui/input/swipe_controller.hpp"

namespace game {

// Which part of a bubble above or below its target lies over that target.
enum class Allignment { MIDDLE, LEFT, RIGHT };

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

struct TooltipArrowReference {
  Ref<Node> arrow;
  // Of the bubble that shows it.
  Direction direction;
};

class Tooltip final : public Component {
 public:
  struct Parts {
    // Catches a tap anywhere on the screen.
    Ref<Button> closeButton;
    // Has a canvas group.
    Ref<Node> container;
    Ref<Text> text;
    std::vector<TooltipArrowReference> arrowReferences;
  };
  explicit Tooltip(const Parts& parts) : _parts(parts) {}

  // Without room in `direction` the bubble hangs below the target, or failing that stands above it.
  void StartTooltip(const TooltipTextParameters& text, const TooltipParameters& tip, const Node& target,
                    Direction direction, Allignment allignment, bool hideOnTapOutside);
  void StopTooltip(float duration);

 private:
  void OnCreate() override;
  void PointArrow(Vec2 boxSize, Vec2 toTarget, Direction direction) const;
  void SetText(const TooltipTextParameters& text, Vec2 boxSize) const;

  Parts _parts;
  Tween _countdown;
};

}  // namespace game
