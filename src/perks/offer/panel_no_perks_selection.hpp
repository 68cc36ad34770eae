// Stands in for a perk pick that a handicap has cost the player.
#pragma once

#include "level/scenario/scenario_element.hpp"
#include "ui/panels/panel.hpp"

namespace game {

class Panel_NoPerksSelection final : public Panel, public IScenarioElement {
 public:
  struct Parts {
    Ref<Node> root;
    Ref<Node> iconBG;
    Ref<Node> textBG;
    Ref<Node> ps;
    Ref<CanvasGroup> canvasGroup;
  };
  explicit Panel_NoPerksSelection(const Parts& parts) : _parts(parts) {}

  ScenarioElementState GetState() const override { return _state; }

 private:
  void OnEnable() override;
  Routine Play();

  Parts _parts;
  ScenarioElementState _state = ScenarioElementState::BEGIN;
};

// Fills its parent, and starts hidden.
Ref<Panel_NoPerksSelection> BuildNoPerksPanel(Node& safeArea);

}  // namespace game
