// The panel that lists the props of the current task group.
#pragma once

#include <string>

#include "core/prelude.hpp"

namespace game {

class Upgrade_Panel_Holder : public Component {
 public:
  static inline Global<bool> isPanelActive;

  void Appear();
  void Hide();
  void Toggle_Complete_Condition(bool value, Picture locationImage, const std::string& locationName);

  // The rows' parent.
  Ref<Node> panel;
  // The header, then the rest.
  Refs<Node> popIn;
  Ref<Text> header_text;
  Ref<Node> close_btn;

  Ref<Node> complete_Condition;
  Ref<Text> completeLocationName;
  Ref<Image> completeLocationImage;
  Ref<Node> next_level_btn;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ArrangeHeaderBar() const;
};

}  // namespace game
