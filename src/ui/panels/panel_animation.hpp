// Small companions of panels: their alternative animations, a pop-in and a show/hide switch.
#pragma once

#include "core/prelude.hpp"

namespace game {

class IPanelAnimationProvider {
 public:
  virtual ~IPanelAnimationProvider() = default;
  virtual void InitAnimation() = 0;
  virtual void OpenAnimation() = 0;
  // Ends by deactivating the node.
  virtual void CloseAnimation() = 0;
};

// The parts leave one after another.
class PanelAnimation : public Component, public IPanelAnimationProvider {
 public:
  explicit PanelAnimation(Refs<Node> targets = {}) : animationTargets(std::move(targets)) {}

  Refs<Node> animationTargets;

  void InitAnimation() override;
  void OpenAnimation() override;
  void CloseAnimation() override;

 protected:
  void PopIn(float seconds);
  void DeactivateAfter(float seconds);

 private:
  Tween _deactivation;
};

// The panel leaves as a whole.
class PanelAnimation_Settings final : public PanelAnimation {
 public:
  using PanelAnimation::PanelAnimation;
  void OpenAnimation() override;
  void CloseAnimation() override;
};

// Springs up to its full height when shown.
class Panel_Game final : public Component {
  void OnEnable() override;
};

class PanelToggle final : public Component {
 public:
  void Panel_Show(Node& t);
  void Panel_Hide(Node& t) { t.SetActive(false); }
};

}  // namespace game
