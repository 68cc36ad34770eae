// The hot-key list: buttons that fan out from one spot, over the overlay.
#pragma once

#include "ui/theme/buttons.hpp"

namespace game {

class ActionsList final : public Component {
 public:
  // Collapses every open list.
  static inline Event<> CLOSE;

  Refs<Node> buttons;
  Event<> OnClose;

  void Open();
  void Close();
  // At once, and leaving the overlay up.
  void Collapse();

 private:
  void OnEnable() override;
  void OnDisable() override;

  static constexpr float _spacing = 175;
  static constexpr float _openTime = 0.45f;
  static constexpr float _closeTime = 0.15f;
  static constexpr Easing _openCurve = ease::OutCubic;
  static constexpr Easing _closeCurve = ease::OutCubic;
};

// The puzzle's gear button, which opens the list. Bind `settings` and `quit` to the panels that they open.
struct HotKeyList {
  Ref<ActionsList> list;
  theme::ButtonView open;
  theme::ButtonView settings;
  theme::ButtonView quit;
};
HotKeyList BuildHotKeyList(Node& safeArea);

}  // namespace game
