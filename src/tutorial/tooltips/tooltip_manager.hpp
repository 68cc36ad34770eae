// Shows a tooltip by kind: callers name the kind and the target, and the wording, size and lifetime come from here.
#pragma once

#include "core/prelude.hpp"
#include "tutorial/tooltips/tooltip_type.hpp"

namespace game {

class Tooltip;

class TooltipManager final : public Component {
 public:
  static inline Ref<TooltipManager> Instance;

  // Replaces the bubble on screen.
  void StartTooltip(TooltipType type, Ref<Node> target);
  void StopTooltip();

  // The same on the scene's manager, if it has one.
  static void TryStart(TooltipType type, Ref<Node> target);
  static void TryStop();

  Refs<Tooltip> tooltips;
  // The kind last asked for, also after its bubble has closed.
  TooltipType lastType = TooltipType::NONE;

 private:
  void OnCreate() override;
};

// Makes a canvas of its own, above the panels.
Ref<TooltipManager> BuildTooltips(Node& parent);

}  // namespace game
