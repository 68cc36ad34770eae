// The celebration of a won level, step by step. Everything that it shows has already been paid.
#pragma once

#include "economy/level_end/backpack_fliers.hpp"

namespace game {

class ProgressionRewardBarView;
class TextValueChange;

class EndLevelSequence final : public Component {
 public:
  // All that can be shown starts hidden.
  struct Parts {
    Ref<ScreenPoints> points;
    Ref<Node> banner;
    Ref<Node> ribbon;
    Ref<Node> confetti;
    EndLevelCounters counters;
    Ref<Node> rewardsText;
    Ref<EndLevelFooter> footer;
    Ref<BackpackFliers> fliers;
    Ref<ProgressionRewardBarView> progressionRewardBar;
    // On a node with a canvas group.
    Ref<TextValueChange> levelCompleteText;
    Ref<CanvasGroup> buttonsLayout;
    Ref<Node> taskNotificationDot;
  };
  explicit EndLevelSequence(Parts parts) : _parts(parts) {}

  void Play(const LevelRewards& rewards);
  // The player is leaving.
  void Close();

 private:
  void OnDisable() override;

  Routine Run();
  Routine ShowBanner();
  Routine ShowResources();
  Routine CountResources();
  Routine DockResourcesAndShowFooter();
  void Dock(Receiver& counter, Vec3 point, const Sequence& moves);
  Routine AdvanceProgression();
  void ShowButtonsAndText();
  void ThrowConfetti();
  // Gems, or the bonus coins of a master level.
  Receiver& SecondCounter() const;

  Parts _parts;
  LevelRewards _rewards;
};

}  // namespace game
