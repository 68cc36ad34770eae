// What the two debug panels share: their button, their dialog with its two tabs, and the common lines.
#pragma once

#include "tools/tool_widgets.hpp"

namespace game {

class DebugPanelRequests : public Component {
 public:
  Event<bool> toggled;
};

struct DebugPanelFrame {
  // Under the panel.
  Ref<Node> overlays;
  // Starts hidden; the panel's component goes here.
  Ref<Node> root;
  Ref<Node> homeLayout;
  Ref<Node> testLayout;
  // Raised by the button, by its key and by the dialog's close button.
  Ref<DebugPanelRequests> requests;
};

DebugPanelFrame BuildDebugPanelFrame(const Place& buttonPlace, float tabHeight);

// A labelled switch that always shows what `isOn` says.
void AddDebugSwitch(Node& column, const std::string& name, std::string label, std::function<bool()> isOn,
                    std::function<void(bool)> set);
// Tutorials, coins and gems.
void AddCheatLines(Node& column);
// The overlays, slow motion, the screenshot and the log.
void AddRecordingLines(const DebugPanelFrame& frame);

}  // namespace game
