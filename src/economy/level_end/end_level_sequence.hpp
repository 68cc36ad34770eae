// The celebration of a won level, step by step. Everything that it shows has already been paid.
#pragma once

#include "core/prelude.hpp"
#include "economy/level_end/level_rewards.hpp"

namespace game {

class BackpackFliers;
class Btn_Controller;
class EndLevelFooter;
class ProgressionRewardBarView;
class Receiver;
class ScreenPoints;
class TextValueChange;
enum class PointTag;

struct EndLevelCounters {
  Ref<Receiver> object_coins;
  // The master levels' bonus, in the place of the gems.
  Ref<Receiver> object_coins_extra;
  Ref<Receiver> object_gems;
  Ref<Receiver> object_heart;
};

class EndLevelSequence final : public Component {
 public:
  // All that can be shown starts hidden.
  struct Parts {
    Ref<ScreenPoints> screenPoints;
    // The trophy.
    Ref<Node> animationObject;
    Ref<Node> ribbonObject;
    Ref<Node> confetti;
    EndLevelCounters counters;
    Ref<Node> rewardsText;
    Ref<EndLevelFooter> footer;
    Ref<BackpackFliers> fliers;
    Ref<ProgressionRewardBarView> progressionRewardBar;
    // On a node with a canvas group.
    Ref<TextValueChange> levelCompleteText;
    Ref<CanvasGroup> buttonsLayout;
    Ref<Btn_Controller> btn_next;
    Ref<Btn_Controller> btn_home;
    Ref<Node> taskNotificationDot;
  };
  explicit EndLevelSequence(Parts parts) : _parts(parts) {}

  void Play(const LevelRewards& rewards);
  // The player is leaving.
  void Close();

 private:
  void OnDisable() override;
  void InitClosingOfProgressionBar();

  Routine Run();
  Routine animation_show();
  Routine resources_show();
  Routine resource_count();
  Routine resource_dock();
  Routine puzzle_actions_show();
  Routine chestStateAdvance();
  void showbuttons_and_text();
  void showbuttons_tutorial();

  void Dock(Receiver& counter, PointTag point, const Sequence& moves);
  void ShowButtons();
  void ThrowConfetti();
  // Gems, or the bonus coins of a master level.
  Receiver& SecondCounter() const;

  Parts _parts;
  LevelRewards _rewards;
};

}  // namespace game
