// The perk pick of a level: offers three cards and carries the chosen one into the backpack.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level/content/puzzle_difficulty.hpp"
#include "level/scenario/scenario_element.hpp"
#include "perks/catalogue/perk_slot.hpp"
#include "ui/panels/panel.hpp"

namespace game {

class Element_Item_Perk;
class IPerkAnimationProvider;
class Panel_Reward;
class PerkCapsule;
class PuzzleDifficultyLabel;
class PuzzleMechanicsIntroductionPanel;
class RerollPerksView;

class Panel_RewardSelection final : public Panel, public IScenarioElement {
 public:
  // Taps are ignored for this long after the panel opens.
  static constexpr float _selectionCardsFlyInTime = 2.3f;
  // From the tap until the other cards leave, and from then until the chosen one is revealed.
  static constexpr float _select_text_disappear_duration = 0.1f;
  static constexpr float _card_callback_delay = 0.65f;

  struct Parts {
    Refs<Element_Item_Perk> perkObjects;
    Ref<IPerkAnimationProvider> perkAnimationProvider;
    Ref<RerollPerksView> selectPerk;
    Ref<Node> spyGlassBtn;
    Ref<Node> spyGlassAppearVFX;
    Ref<PuzzleDifficultyLabel> difficultyLabel;
    Ref<PuzzleMechanicsIntroductionPanel> mechanicsIntroductionPanel;
    // Where a revealed card moves.
    Ref<Node> layoutCenter;
    // Holds the flying icon.
    Ref<Node> flightLayer;
  };
  explicit Panel_RewardSelection(Parts parts) : _parts(std::move(parts)) {}

  // Wired by the scene: who keeps the chosen perk, and where its icon flies.
  Ref<Panel_Reward> _panelReward;
  Ref<Node> _backpackButtonReference;
  // For debugging: forced onto the first card.
  PERKS TestPerk = PERKS::PERK_UNKNOWN;

  ScenarioElementState GetState() const override { return _state; }
  const PerkSlots& perksSlots() const { return _perksSlots; }
  // Whether a tap on a card would count now.
  bool IsSelectable() const;

  // Draws a new offer. With `disableAfterAnimation` its cards stay hidden until they fly in.
  void RecreateSlots(bool disableAfterAnimation, bool reroll);
  void ShowSelectionText();
  void StartPerksAppearAnimation();
  void StartDisappearAnimation();
  void ShowSpyglassBtn();
  void HideSpyGlassBtn();
  void ShowDifficultyText(PuzzleDifficulty difficulty);

  void OnClick(int nr) { Pick(nr, Reveal::Plain); }
  // A tap on the cover of the gamble card.
  void OnClick_Reveal();

 private:
  enum class Reveal { Plain, Spin };

  void OnEnable() override;
  void OnDisable() override;
  void IntroduceMechanic();
  std::string GetPlayerPerkSelection() const;
  void Pick(int nr, Reveal reveal);
  void LogReward(const std::shared_ptr<PerkCapsule>& perk);
  Routine PresentPick(Ref<Element_Item_Perk> card, std::shared_ptr<PerkCapsule> perk, Reveal reveal);
  void End();

  Parts _parts;
  ScenarioElementState _state = ScenarioElementState::BEGIN;
  PerkSlots _perksSlots;
  // The capsule that each card would put into the backpack.
  std::vector<std::shared_ptr<PerkCapsule>> _capsules;
  bool _isRewardSelected = false;
  double _selectableAfterTime = 0;
};

// Fills its parent, and starts hidden.
Ref<Panel_RewardSelection> BuildPerkOffer(Node& safeArea);

}  // namespace game
