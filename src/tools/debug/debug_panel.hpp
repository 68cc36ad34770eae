// What the debug panels of the two playable scenes share: opening and closing, two tabs, and the finger's switches.
#pragma once

#include "core/prelude.hpp"

namespace game {

class DebugPanel : public Component {
 public:
  // Wired by the layout.
  Ref<Node> _homeLayout;
  Ref<Node> _testLayout;
  Ref<Text> _fingerStyleText;

  void PanelToggle(bool value);
  void StartHome() { ShowTab(*_homeLayout); }
  void StartTest() { ShowTab(*_testLayout); }

  static void EnableVideoFinger();
  static void DisableVideoFinger();
  // To the next style, and from the last to the first.
  void ChnangeFingerStyle();

 private:
  void OnCreate() override;
  virtual bool CanOpen() const { return true; }
  void ShowTab(const Node& tab);
  void ShowFingerStyle();
};

}  // namespace game
