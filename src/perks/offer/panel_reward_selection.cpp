/*
 * Runs the perk pick from the drawing of the offer to the chosen card's arrival in the backpack.
 * Enabling the panel draws slots, wraps each in a capsule and fills the cards, and a tap then goes
 * through Pick, which grants the perk at once and leaves the showing to a routine. The slots, the
 * capsules and the card views share one index, so they must be rebuilt together. The state and
 * _isRewardSelected decide whether taps count, and the scenario reads the state to learn when the
 * pick is over. The boosters bar is locked from the drawing until the panel ends or is disabled.
 */
#include "perks/offer/panel_reward_selection.hpp"

#include "audio/haptic_manager.hpp"
#include "audio/the.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "core/utilities/utilities.hpp"
#include "economy/level_end/panel_reward.hpp"
#include "economy/wallet/resource_flow.hpp"
#include "engine/data/records.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/clock.hpp"
#include "level/content/puzzle_data.hpp"
#include "level/difficulty/puzzle_difficulty_label.hpp"
#include "level/difficulty/stage_difficulty_core.hpp"
#include "level/master/master_mode.hpp"
#include "level/mechanics/puzzle_mechanics_core.hpp"
#include "level/mechanics/puzzle_mechanics_introduction_panel.hpp"
#include "level/mechanics/puzzle_model.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "monetisation/vip/i_vip_model.hpp"
#include "monetisation/vip/vip_settings.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "perks/cards/element_item_perk.hpp"
#include "perks/cards/perks_animation_card_appear.hpp"
#include "perks/catalogue/i_perks_core.hpp"
#include "perks/catalogue/offer_draw.hpp"
#include "perks/catalogue/perks_settings.hpp"
#include "perks/effects/perk_capsule.hpp"
#include "perks/effects/perks_library.hpp"
#include "perks/offer/inspect_visual_effect.hpp"
#include "perks/offer/pick_presentation.hpp"
#include "perks/offer/reroll_perks_view.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {
namespace {

// Above the dimming, so that the perk is seen to arrive.
constexpr int kReceivingBackpackOrder = 205;
// Counted from the end of the flight, so the backpack stays on top for a moment after the perk
// lands in it.
constexpr float kBackpackSinksAfter = 0.2f;

constexpr float kSpyglassAppearsAfter = 0.65f;
constexpr float kSpyglassFanfareAfter = 0.15f;
constexpr char kSpyglassAnnouncedKey[] = "spyglass_appear_effect";

struct PerkSelectionAnalyticsData {
  std::string name;
  int value = 0;
};
// Lists the members for compile-time reflection. A member added to the struct must be named here
// too, or code that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(PerkSelectionAnalyticsData, (), (name, value))

struct AllPerkSelections {
  std::vector<PerkSelectionAnalyticsData> perks;
};
BOOST_DESCRIBE_STRUCT(AllPerkSelections, (), (perks))

// A remote table may name an id that this version does not know: such a card gives nothing.
std::shared_ptr<const BasePerk> DefinitionOf(const PerkSlot& card) {
  const auto definition = PerksLibrary::GetPerk(card.getPerkType());
  // The fallback has to exist in the library itself, because LogReward and the flight read the
  // capsule's basePerk without testing it.
  return definition ? definition : PerksLibrary::GetPerk(PERKS::PERK_LOSE_NOTHING);
}

}  // namespace

void Panel_RewardSelection::OnEnable() {
  GameAnalytics::TrackScreenDisplay(ScreenType::PERK_SELECTION);
  _isRewardSelected = false;
  // The peek button starts hidden at each opening and waits for a call to ShowSpyglassBtn.
  HideSpyGlassBtn();
  RecreateSlots(true, false);
  IntroduceMechanic();
  // Taps count again 2.3 seconds from now, when the cards have had time to fly in.
  _selectableAfterTime = clocks::Time() + _selectionCardsFlyInTime;
}

void Panel_RewardSelection::OnDisable() {
  Panel::OnDisable();
  // Removes the flying icon, which FlyToBackpack creates in this layer and does not destroy
  // itself.
  _parts.flightLayer->DestroyChildren();
  _parts.spyGlassAppearVFX->SetActive(false);
  _parts.difficultyLabel->node().SetActive(false);
  // A restart takes the panel away without its having ended.
  Panel_boosters::INTERACTABLE(true);
}

void Panel_RewardSelection::IntroduceMechanic() {
  Game& game = *Game::Instance();
  const auto mechanics = game.PuzzleMechanicsCore().GetPuzzleMechanics(game.Data().Profile().CurrentLevel(),
                                                                       ScenarioRunner::Instance->PlayableStage());
  // Looks at the first mechanic of the stage and ignores the rest, so a stage introduces at most
  // one. An empty list counts as no mechanic.
  const MECHANICS type = mechanics.empty() ? MECHANICS::MECHANIC_NONE : mechanics.front().type;
  const bool isNew = type != MECHANICS::MECHANIC_NONE && !game.Data().Puzzle().Mechanics().IsMechanicsShown(type);
  _parts.mechanicsIntroductionPanel->node().SetActive(isNew);
  if (!isNew) return;
  _parts.mechanicsIntroductionPanel->Show(type);
  // Recorded as soon as the introduction is shown, so that it does not come up again at the next
  // opening.
  game.PuzzleModel().MarkPuzzleMechanicsIntroduced(type);
}

void Panel_RewardSelection::RecreateSlots(bool disableAfterAnimation, bool reroll) {
  // Taken before the slots are replaced, because the reroll event below reports the old offer next
  // to the new one.
  const std::string lastPerkSelectionJson = GetPlayerPerkSelection();
  FadeIn();
  DisplaceOthers();
  node().SetLocalScale(1);
  _state = ScenarioElementState::BEGIN;
  Panel_boosters::INTERACTABLE(false);
  _parts.selectPerk->Hide(true);

  _perksSlots = Game::Instance()->PerksCore().GetRandomSlots(TestPerk, 0);
  // Drops slots that have no card to show them. If fewer slots than cards arrive, the remaining
  // cards get no capsule and Pick turns their index away.
  _perksSlots.resize(std::min(_perksSlots.size(), _parts.perkObjects.size()));
  _capsules.clear();
  for (int i = 0; i < std::ssize(_perksSlots); ++i) {
    // The capsule keeps the slot beside its definition, so a card whose id is unknown still
    // reports its original type to the core and to analytics.
    _capsules.push_back(std::make_shared<PerkCapsule>(DefinitionOf(*_perksSlots[i]), _perksSlots[i]));
    _parts.perkObjects[i]->Fill(*_capsules.back());
    _parts.perkObjects[i]->SetCardState(i == kGambleCard ? CardState::COVERED : CardState::UNCOVERED);
  }
  if (reroll) GameAnalytics::TrackPerkRerollUsed(lastPerkSelectionJson, GetPlayerPerkSelection());
  // Hides the freshly filled cards again so that StartPerksAppearAnimation can bring them in.
  if (disableAfterAnimation) StartDisappearAnimation();
}

// Turns the current offer into JSON for analytics, with lower-case enum names as perk names.
// Before the first draw the list is empty.
std::string Panel_RewardSelection::GetPlayerPerkSelection() const {
  AllPerkSelections offer;
  for (const auto& card : _perksSlots) {
    offer.perks.push_back(
        {Utilities::ConvertStringStyle(EnumName(card->getPerkType()), TEXT_STYLE::LOWERCASE), card->getValue()});
  }
  return ToJson(offer);
}

void Panel_RewardSelection::ShowSelectionText() {
  _parts.selectPerk->Show();
  Game& game = *Game::Instance();
  // Hands over this panel so that the view can ask it for a new offer.
  _parts.selectPerk->Init(game.Data().Profile(), game.Settings().Perks().perksReroll, ScenarioRunner::Instance, this);
}

void Panel_RewardSelection::StartPerksAppearAnimation() { _parts.perkAnimationProvider->PlayAppearance(); }

void Panel_RewardSelection::StartDisappearAnimation() { _parts.perkAnimationProvider->PlayDisappearance(); }

void Panel_RewardSelection::ShowSpyglassBtn() {
  Game& game = *Game::Instance();
  // The minimum level holds for normal play alone; master mode shows the button at any level.
  if (!MasterMode::IsMasterMode() &&
      game.Data().Profile().CurrentLevel() < game.Settings().Vip().showSpyglassMinLevel) {
    return;
  }
  _parts.spyGlassBtn->SetActive(true);
  CommonAnimations::PopIn(*_parts.spyGlassBtn, kSpyglassAppearsAfter);
  After(kSpyglassFanfareAfter, [this] {
    // The fanfare plays once per player. The flag is tested when the delay has run out and saved
    // before the effect starts, so a later call finds it set.
    if (V::GetInt(kSpyglassAnnouncedKey) == 1) return;
    V::Save(kSpyglassAnnouncedKey, 1);
    _parts.spyGlassAppearVFX->SetActive(true);
    The::Sounds().spyGlassAppear.Play();
  });
}

void Panel_RewardSelection::HideSpyGlassBtn() { _parts.spyGlassBtn->SetActive(false); }

void Panel_RewardSelection::ShowDifficultyText(PuzzleDifficulty difficulty) {
  _parts.difficultyLabel->node().SetActive(true);
  _parts.difficultyLabel->SetLabel(StageDifficultyCore::getDifficultyName(difficulty), difficulty);
  _parts.difficultyLabel->Show();
}

// Combines four conditions: the panel is live, the pick has not ended, no card has been taken and
// the fly-in time has passed. The card buttons use it as their tap condition, and Pick tests it
// again for itself.
bool Panel_RewardSelection::IsSelectable() const {
  return IsLive() && _state == ScenarioElementState::BEGIN && !_isRewardSelected &&
         clocks::Time() >= _selectableAfterTime;
}

void Panel_RewardSelection::OnClick_Reveal() { Pick(kGambleCard, Reveal::Spin); }

// Takes a card, or refuses it without changing the offer. The checks come first, then the grant,
// then the animation.
void Panel_RewardSelection::Pick(int nr, Reveal reveal) {
  if (!IsSelectable()) return;
  if (nr < 0 || nr >= std::ssize(_capsules)) {
    Logger::Error("Selected perk index is more, than linked elements count.");
    return;
  }
  const auto perk = _capsules[nr];
  // Comes before _isRewardSelected is set, so a player who may not use the VIP card sees the
  // dialog and can still choose another card.
  if (perk->slot->isVipPerk() && !Game::Instance()->PerksCore().CanUsePerk(perk->slot->getPerkType())) {
    Game::Instance()->VIPModel().ShowVIPDialog();
    return;
  }

  // From here on IsSelectable is false, which keeps a second tap during the animation from
  // granting a second perk.
  _isRewardSelected = true;
  The::Sounds().spyGlassUse.StopAll();
  // A peek may still be sweeping over the gamble card; its glass has to go before the card spins
  // or leaves.
  InspectVisualEffect::StopEffect_Static();
  // The perk is granted before the routine starts, so closing the panel in the middle of the
  // animation does not lose it.
  LogReward(perk);
  GameAnalytics::TrackPerkSelectedOnStageStart(perk->slot.get(), *_parts.perkObjects[nr]);
  StartRoutine(PresentPick(_parts.perkObjects[nr], perk, reveal));
}

// Does all the bookkeeping of a pick in one go: hides the controls, stores the capsule for the
// level, tells the core and analytics, and runs the immediate effect.
void Panel_RewardSelection::LogReward(const std::shared_ptr<PerkCapsule>& perk) {
  _parts.selectPerk->Hide(false);
  HideSpyGlassBtn();
  HapticManager::Haptics(0);
  _panelReward->Add(perk);

  const PERKS type = perk->slot->getPerkType();
  IPerksCore& core = Game::Instance()->PerksCore();
  core.SetSlotSelected(type);
  if (perk->slot->isGambleSlot()) core.DidSelectQuestionmarkPerk();
  // Many perks may act later instead, so the holder can be null. The effect receives the capsule's
  // parameter and an empty callback.
  if (const auto& effect = perk->basePerk->eff_holder_OnSelected) effect->GetEffect()(perk->parameter, {});
  GameAnalytics::TrackResourceMovement(type, ResourceFlow::PERK_SELECTION, perk->parameter);
  // The first call fetches the sound action and the second runs it.
  perk->basePerk->Sound_OnSelected()();
}

// Takes the card and the capsule by value because the coroutine outlives the call in Pick;
// references to its locals would dangle after the first wait.
Routine Panel_RewardSelection::PresentPick(Ref<Element_Item_Perk> card, std::shared_ptr<PerkCapsule> perk,
                                           Reveal reveal) {
  _parts.perkAnimationProvider->StopPulses();
  card->ShowChosen();
  BackpackController::VISUAL_CHANGE(BackpackController::kPerkOnItsWay);
  BackpackController::LAYER_CHANGE(kReceivingBackpackOrder);
  for (const auto& each : _parts.perkObjects) {
    each->SetClickability(false);
    if (each != card) each->Dismiss(_select_text_disappear_duration);
  }
  // 0.1 seconds for the other cards to leave and 0.65 more before the chosen one moves, 0.75 in
  // all.
  co_await UnscaledSeconds(_select_text_disappear_duration + _card_callback_delay);

  if (reveal == Reveal::Spin) {
    // The spin plays a sound of its own by rarity, so the plain select sound belongs to the other
    // branch.
    co_await SpinFaceUp(card, perk->slot->getPerkRarity(), _parts.layoutCenter->position());
  } else {
    The::Sounds().perkSelect.Play();
  }
  co_await FlyToBackpack(card, perk, _parts.flightLayer, _backpackButtonReference);

  After(kBackpackSinksAfter, [] { BackpackController::LAYER_RESTORE(); });
  End();
}

void Panel_RewardSelection::End() {
  Panel_boosters::INTERACTABLE(true);
  Close();
  // Set last, so that the scenario does not see the pick as over until the bar is unlocked and the
  // panel has been told to close.
  _state = ScenarioElementState::ENDED;
}

}  // namespace game
