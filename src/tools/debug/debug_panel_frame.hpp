// The layout that the two debug panels share: their button, their dialog with its two tabs, and the common lines.
#pragma once

#include "tools/tool_widgets.hpp"

namespace game {

class DebugPanel;

struct DebugPanelFrame {
  // Under the panel.
  Ref<Node> overlays;
  // Starts hidden; the panel's component goes here.
  Ref<Node> root;
  Ref<Node> homeLayout;
  Ref<Node> testLayout;
  theme::ButtonView open, close, homeTab, testTab;
};

DebugPanelFrame BuildDebugPanelFrame(const Place& buttonPlace, float tabHeight);
// Binds the frame to its panel, and ends the second tab with the tools for recordings and the log.
void FinishDebugPanel(const DebugPanelFrame& frame, Ref<DebugPanel> panel, std::string keysHelp);

struct DebugSwitchActions {
  std::function<bool()> isOn;
  Action turnOn;
  Action turnOff;
};
// A labelled switch that always shows what `isOn` says.
void AddDebugSwitch(Node& column, const std::string& name, std::string label, DebugSwitchActions actions);
// Coins and gems.
void AddCheatLines(Node& column);

}  // namespace game
