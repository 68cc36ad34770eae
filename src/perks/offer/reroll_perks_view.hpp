// The offer's heading, and the button that trades an advert for three new cards.
#pragma once

#include "core/prelude.hpp"

namespace game {

class IUserProfile;
class Panel_RewardSelection;
struct PerksRerollSettings;
class ScenarioRunner;
class TransparencyAndScaleAnimation;

// Init supplies the collaborators after construction; until then the pointers below are null.
class RerollPerksView final : public Component {
 public:
  struct Parts {
    Ref<Node> rerollButton;
    Ref<Node> advAvailableIcon;
    Ref<Node> advUnavailableIcon;
    Ref<Text> rerollDescriptionLabel;
    Ref<CanvasGroup> canvasGroup;
    Ref<TransparencyAndScaleAnimation> animation;
  };
  explicit RerollPerksView(const Parts& parts) : _parts(parts) {}

  void Init(const IUserProfile& userProfile, const PerksRerollSettings& perksSettings,
            Ref<ScenarioRunner> scenarioRunner, Ref<Panel_RewardSelection> panelRewardSelection);
  void Show();
  void Hide(bool instantly);
  void Refresh();
  void Reroll();

 private:
  void OnCreate() override;
  // Reads the profile, the settings and the runner, so it needs Init first.
  bool IsOffered() const;
  void OnAdvertEnded(bool watched);

  Parts _parts;
  // Borrowed, like the settings below: Init stores the addresses, so both objects must outlive
  // their use here.
  const IUserProfile* _userProfile = nullptr;
  const PerksRerollSettings* _perksSettings = nullptr;
  Ref<ScenarioRunner> _scenarioRunner;
  Ref<Panel_RewardSelection> _panelRewardSelection;
  // Goes back to 0 on every stage change, the count below only on a change to stage 0.
  int _rerollsCountOnCurrentStage = 0;
  int _rerollsCountOnCurrentLevel = 0;
  bool _isShown = false;
  // True from an accepted tap until the advert's callback, which keeps a second advert from being
  // requested.
  bool _isAdvertPending = false;
};

}  // namespace game
