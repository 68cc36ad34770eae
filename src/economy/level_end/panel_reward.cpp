/*
 * While a level runs, queues the effects of the backpack's perks by phase, and pays the level once
 * it is won. Add fills the phase lists; GrantRewards fixes the rewards in _rewards, credits the
 * wallet, runs the perks' reward effects, empties the backpack and saves. OnEnable then only
 * presents what _rewards holds, so GrantRewards has to come before the panel opens. Home and Next
 * both go through Leave, which lets one press through for each opening.
 */
#include "economy/level_end/panel_reward.hpp"

#include "core/boot/scene.hpp"
#include "core/config/remote_settings.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "economy/level_end/end_level_sequence.hpp"
#include "economy/level_end/end_level_settings.hpp"
#include "economy/level_end/session_record.hpp"
#include "economy/progression/progression_rewards_model.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "level/difficulty/stage_difficulty_core.hpp"
#include "level/scenario/scenario_stages_data.hpp"
#include "monetisation/adverts/ads_model.hpp"
#include "monetisation/analytics/analytics_model.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "monetisation/rating/rate_app_model.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "perks/catalogue/i_perks_core.hpp"
#include "perks/effects/perk_capsule.hpp"
#include "ui/buttons/button_type.hpp"
#include "ui/frame/transition.hpp"
#include "ui/panels/overlay.hpp"

namespace game {
namespace {

// An empty holder, or one whose effect is empty, does nothing.
void Apply(const BasePerk::Holder& holder, int value) {
  if (!holder) return;
  if (const PerkAction effect = holder->GetEffect()) effect(value, {});
}

// The card's value is read when the phase comes, since using a perk changes it.
void Register(std::vector<Action>& phase, const std::shared_ptr<PerkCapsule>& capsule, const BasePerk::Holder& holder,
              Action sound) {
  // The capsule is captured by value, so it stays alive for its phase even if the backpack drops
  // it meanwhile. The sound is queued after the effect, and also when the perk has no effect in
  // this phase.
  if (holder) phase.emplace_back([capsule, holder] { Apply(holder, capsule->slot->getValue()); });
  phase.push_back(std::move(sound));
}

// The check and the mark at the end keep a capsule from paying its stage effect twice when its
// action is run again.
void CompleteStageEffect(PerkCapsule& capsule) {
  if (capsule.IsComplete()) return;
  Apply(capsule.basePerk->eff_holder_OnStageComplete, capsule.slot->getValue());
  capsule.basePerk->OnEffectComplete(capsule);
  capsule.SetCompleted();
}

// Expects a backpack without empty capsules, as RewardsOf leaves it. The whole backpack goes into
// every amount, so a multiplier counts wherever it stands in the order.
void PayBackpack(const Backpack& backpack) {
  for (const auto& capsule : backpack) {
    if (!capsule->basePerk->eff_holder_OnRewarded) continue;
    const PERKS type = capsule->slot->getPerkType();
    const int amount = PerkRewardAmount(*capsule, backpack);
    // The wallet reports its own changes.
    const bool reported = type != PERKS::PERK_COINS && type != PERKS::PERK_GEMS;
    // The two reports cancel out: 3 undo charges are logged as -3 leaving the backpack and, once
    // the effect has run, as 3 received.
    if (reported) GameAnalytics::TrackResourceMovement(type, ResourceFlow::PERK_BAG_CLEAR_WIN, -amount);
    Apply(capsule->basePerk->eff_holder_OnRewarded, amount);
    if (reported) GameAnalytics::TrackResourceMovement(type, ResourceFlow::PERK_REWARD, amount);
  }
}

int Charges(BoosterType type) { return Boosters_Currency::GetBoosterByType(type).value_or(Booster{}).charges; }

// Has to run before anything is paid, because the booster counters start from the charges held at
// this moment. The backpack is a copy, so the filtering below leaves the panel's own untouched.
LevelRewards RewardsOf(const WonLevel& level, Backpack backpack) {
  const Settings& settings = Game::Instance()->Settings();
  // PayBackpack and OnEnable use basePerk without checking it.
  std::erase_if(backpack, [](const auto& capsule) { return !capsule || !capsule->basePerk; });
  return {
      .level = level,
      .initial_data = {{PERKS::PERK_COINS, settings.Remote().Lvl_complete_reward_coins()},
                       {PERKS::PERK_GEMS, LevelGems(level, settings.GemReward().GemReward)},
                       {PERKS::PERK_LIFE, 0},
                       {PERKS::PERK_BOOSTER_UNDO, Charges(BoosterType::UNDO)},
                       {PERKS::PERK_BOOSTER_SHUFFLE, Charges(BoosterType::SHUFFLE)},
                       {PERKS::PERK_BOOSTER_ERASE, Charges(BoosterType::ERASE)}},
      .masterBonus = level.isMaster ? settings.Remote().Lvl_complete_reward_coins_master() : 0,
      .perksCopy = std::move(backpack),
  };
}

}  // namespace

// A capsule that is null or has no perk still takes a place in the backpack and raises the event,
// but queues nothing.
void Panel_Reward::Add(const std::shared_ptr<PerkCapsule>& capsule) {
  selected.push_back(capsule);
  if (capsule && capsule->basePerk) {
    const BasePerk& perk = *capsule->basePerk;
    Register(OnStageStart_PerkEffects, capsule, perk.eff_holder_OnStageStart, perk.Sound_OnStageStart());
    // Not queued through Register, since this effect must also mark the capsule as complete.
    if (perk.eff_holder_OnStageComplete) {
      OnStageComplete_PerkEffects.emplace_back([capsule] { CompleteStageEffect(*capsule); });
    }
    OnStageComplete_PerkEffects.push_back(perk.Sound_OnStageComplete());
    Register(OnLevelComplete_PerkEffects, capsule, perk.eff_holder_OnLevelComplete, perk.Sound_OnLevelComplete());
    Register(OnFail_PerkEffects, capsule, perk.eff_holder_OnLoss, perk.Sound_OnLoss());
  }
  BackpackPerksChanged();
}

// Replaces the backpack's entry only; actions that Add has queued keep the capsule they captured.
// An index out of range throws.
void Panel_Reward::Change(int index, std::shared_ptr<PerkCapsule> capsule) {
  selected.at(index) = std::move(capsule);
  BackpackPerksChanged();
}

// Leaves the backpack itself alone: GrantRewards clears it first, so that listeners find it empty.
void Panel_Reward::ResetPerks() {
  Game::Instance()->PerksCore().DidCompleteLevel();
  Logger::Log("Panel_Reward: Reset Perks Called");
  BackpackPerksChanged();
}

// Overwrites only the end amounts of coins and gems; a stored record keeps its other fields.
void Panel_Reward::SaveSessionEndResources() {
  SessionRecord record = SessionRecord::Load().value_or(SessionRecord{});
  record._endCoins = Wallet().Get(ResourceType::Coin);
  record._endGems = Wallet().Get(ResourceType::Gem);
  record.Save();
}

void Panel_Reward::GrantRewards(const WonLevel& level) {
  // Nothing resets _rewards, so one panel pays a single level however often this is called.
  if (_rewards) return;
  Game& game = *Game::Instance();
  // Listeners of LevelWon run when the rewards are fixed but the wallet has not changed yet.
  LevelRewards& rewards = _rewards.emplace(RewardsOf(level, selected));
  LevelWon();

  ScenarioStagesData::Clear();
  // The wallet receives the same amounts from which the coin and gem counters start. With 20 coins
  // and a master bonus of 10, it gets 20 and 10 as two entries.
  Wallet().Add(ResourceType::Gem, rewards.StartValue(PERKS::PERK_GEMS), ResourceFlow::LEVEL_COMPLETE);
  Wallet().Add(ResourceType::Coin, rewards.StartValue(PERKS::PERK_COINS), ResourceFlow::LEVEL_COMPLETE);
  Wallet().Add(ResourceType::Coin, rewards.masterBonus, ResourceFlow::LEVEL_COMPLETE);
  PayBackpack(rewards.perksCopy);
  // After the payments above, so that the end amounts include them.
  SaveSessionEndResources();
  rewards.AddToSession();

  // The capsules live on in perksCopy, which OnEnable still needs.
  selected.clear();
  ResetPerks();
  StageDifficultyCore::didCompleteLevel();
  GameAnalytics::TrackLevelCompleted(level.number);
  game.AnalyticsModel().ResetRestartsBeforeVictory();
  rewards.progression = game.ProgressionRewardsModel().CompleteLevel();
  game.Data().Save();
}

void Panel_Reward::OnEnable() {
  // Throws before anything is shown if no level has been paid.
  const LevelRewards& rewards = _rewards.value();
  Panel::OnEnable();
  GameAnalytics::TrackScreenDisplay(ScreenType::LEVEL_COMPLETE);
  Overlay::OPEN(OverlayType::LEVEL_COMPLETE);
  Game::Instance()->RateAppModel().SetWasInPuzzle();
  // Lets Home and Next work again after an earlier press.
  _state = ScenarioElementState::BEGIN;
  // The first call fetches the sound's action and the second runs it.
  for (const auto& capsule : rewards.perksCopy) capsule->basePerk->Sound_OnRewarded()();
  sequence->Play(rewards);
}

// The panel stays up until the curtain has covered it.
void Panel_Reward::CloseAnimation() { sequence->Close(); }

void Panel_Reward::Home() {
  if (!Leave(ButtonType::LEVEL_COMPLETE_HOME, "ad_interstitial_home")) return;
  Transition::Instance->StartCloseTransition(Scene::Menu);
}

void Panel_Reward::Next() {
  if (Leave(ButtonType::LEVEL_COMPLETE_NEXT, "ad_interstitial_next")) Transition::Instance->Next();
}

// OnClick sets the state to ENDED before the advert is requested, so a second press on either
// button stops at the check and neither asks for another advert nor starts another transition.
bool Panel_Reward::Leave(ButtonType button, std::string advert) {
  if (_state == ScenarioElementState::ENDED) return false;
  OnClick();
  GameAnalytics::TrackButtonClick(button);
  Game::Instance()->AdsControl().TryShowInterstitial(std::move(advert), 0);
  Close();
  return true;
}

}  // namespace game
