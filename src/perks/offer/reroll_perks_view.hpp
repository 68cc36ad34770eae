// The offer's heading, and the button that trades an advert for three new cards.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Panel_RewardSelection;
class TransparencyAndScaleAnimation;

class RerollPerksView final : public Component {
 public:
  struct Parts {
    Ref<Node> rerollButton;
    Ref<Node> advAvailableIcon;
    Ref<Node> advUnavailableIcon;
    Ref<Text> descriptionLabel;
    Ref<CanvasGroup> canvasGroup;
    Ref<TransparencyAndScaleAnimation> animation;
  };
  explicit RerollPerksView(const Parts& parts) : _parts(parts) {}

  void Init(Ref<Panel_RewardSelection> panel);
  void Show();
  void Hide(bool instantly);
  void Refresh();
  void Reroll();

 private:
  void OnCreate() override;
  bool IsOffered() const;
  void OnAdvertEnded(bool watched);

  Parts _parts;
  Ref<Panel_RewardSelection> _panelRewardSelection;
  int _rerollsCountOnCurrentStage = 0;
  int _rerollsCountOnCurrentLevel = 0;
  bool _isShown = false;
  bool _isAdvertPending = false;
};

}  // namespace game
