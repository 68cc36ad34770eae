// The level-complete panel, which pays a won level. Until then it holds the running level's backpack.
#pragma once

#include <optional>

#include "economy/level_end/level_rewards.hpp"
#include "level/scenario/scenario_element.hpp"
#include "ui/panels/panel.hpp"

namespace game {

class EndLevelSequence;
enum class ButtonType;

class Panel_Reward final : public Panel, public IScenarioElement {
 public:
  static inline Event<> BackpackPerksChanged;
  // Raised by the backpack's button when its picture changes.
  static inline Event<> BACKPACKCOUNTER_REFRESH;

  // In the order of choice.
  Backpack selected;
  // Each is run and emptied by whoever starts its phase.
  std::vector<Action> OnStageStart_PerkEffects;
  std::vector<Action> OnStageComplete_PerkEffects;
  std::vector<Action> OnLevelComplete_PerkEffects;
  std::vector<Action> OnFail_PerkEffects;
  // Written by the backpack's button.
  Ref<Text> _counter_backpack_charges;
  Ref<EndLevelSequence> sequence;
  // Just before the rewards are paid, about a second before the panel opens.
  Event<> LevelWon;

  void Add(const std::shared_ptr<PerkCapsule>& capsule);
  const Backpack& GetPerkCapsule() const { return selected; }
  void Change(int index, std::shared_ptr<PerkCapsule> capsule);
  void ResetCollectedPerksSlots() { selected.clear(); }
  void ResetPerks();
  static void SaveSessionEndResources();

  // Pays the level and saves. Called in the frame that advances the profile, so that no save holds one without the
  // other; opening the panel then only presents the rewards.
  void GrantRewards(const WonLevel& level);

  ScenarioElementState GetState() const override { return _state; }
  void OnClick() { _state = ScenarioElementState::ENDED; }
  void Home();
  void Next();

 private:
  void OnEnable() override;
  void CloseAnimation() override;
  bool Leave(ButtonType button, std::string advert);

  std::optional<LevelRewards> _rewards;
  ScenarioElementState _state = ScenarioElementState::BEGIN;
};

// Starts hidden.
Ref<Panel_Reward> BuildRewardPanel(Node& canvas);

}  // namespace game
