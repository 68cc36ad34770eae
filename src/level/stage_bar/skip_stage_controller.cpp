/*
 * Sells a jump from the current perk pick over the coming stage to the pick after it. The bar asks
 * this controller whether to show its button and at what price, and passes the press on to
 * SkipStage. That checks the scenario, takes the coins, records the skipped stage, moves the
 * runner and then redraws the bar and the cards, in that order. NotifyAboutNewScenarioRun has to
 * be called for each run, as it fixes the base price.
 */
#include "level/stage_bar/skip_stage_controller.hpp"

#include "board/puzzle.hpp"
#include "core/config/remote_json.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "monetisation/shop/in_app_panel.hpp"
#include "perks/offer/inspect_visual_effect.hpp"
#include "perks/offer/panel_reward_selection.hpp"

namespace game {
namespace {

constexpr float kNewCardsDelay = 0.2f;
// Over the stage, to the pick after it.
constexpr int kStepsSkipped = 2;

}  // namespace

SkipStageController::SkipStageController(Ref<Staginator> bar, Ref<Panel_RewardSelection> offer,
                                         Ref<ScenarioRunner> runner)
    : _settings(ReadRemoteJson<SkipStageSettings>("skipStageSettings")), _bar(bar), _offer(offer), _runner(runner) {
  _bar->SetSkipStageViewModel(this);
  // Without prices ShowButton stays false, so the feature is simply off.
  if (_settings.prices.empty()) Logger::Error("SkipStageSetttings are empty!");
}

void SkipStageController::NotifyAboutNewScenarioRun() {
  _wasAnyStageSkippedAtThisRun = false;
  // Leaves one price for each stage but the last, which has no skip button. With 5 prices and 3
  // stages the base stops at 3, so stages 0 and 1 use prices 3 and 4 even after 4 earlier
  // purchases.
  const int sparePrices = static_cast<int>(_settings.prices.size()) - (_runner->PlayableStagesCount() - 1);
  _basePriceIndex = std::max(0, std::min(sparePrices, V::GetInt(A::CURRENT_SCENARIO_SKIP_STAGE_PURCHASES_COUNT)));
}

bool SkipStageController::ShowButton() const {
  // A saved value of 2 lets stages 0 and 1 be skipped. The campaign level counts from 0 and the
  // setting from 1, hence the + 1.
  return !_settings.prices.empty() && _runner->PlayableStage() < V::GetInt(A::CURRENT_SCENARIO_LAST_COMPLETED_STAGE) &&
         Game::Instance()->Data().Profile().CampaignLevel() + 1 >= _settings.minLevelToEnableFeature;
}

int SkipStageController::GetSkipPrice() const {
  const std::vector<int>& prices = _settings.prices;
  // The price rises with earlier purchases and with the stage: base 1 at stage 1 reads prices[2].
  const int index = _basePriceIndex + _runner->PlayableStage();
  if (index < std::ssize(prices)) return prices[index];
  Logger::Error(
      fmt::format("Skip stage settings have {} elements, but calculated index for price is {}", prices.size(), index));
  return prices.empty() ? 0 : prices.front();
}

bool SkipStageController::CanSkipNow() const {
  const auto refuse = [](std::string_view why) {
    Logger::Error(why);
    return false;
  };
  if (_runner->ScenarioState() != ScenarioState::WaitingForStepFinish) {
    return refuse("An attempt to skip stage for wrong scenario state " + EnumName(_runner->ScenarioState()));
  }
  if (_runner->ScenarioElement() != Ref<IScenarioElement>(_offer))
    return refuse("Wrong scenario element, can't skip stage!");

  const ScenarioData& scenario = _runner->ScenarioDataInstance();
  const int landing = _runner->ScenarioProgress() + kStepsSkipped;
  // The landing step must be a pick with a stage just before it and one more step after it. For
  // pick, stage, pick, stage, a skip from step 0 lands on 2 and passes; from step 2 it would land
  // on 4 and is refused. The range test comes first, so the picks are looked up only at existing
  // steps.
  if (landing + 1 >= _runner->maxStage() || !scenario.IsPerkPick(landing) || scenario.IsPerkPick(landing - 1)) {
    return refuse("Wrong progress or scenario data, can't skip stage!");
  }
  return true;
}

void SkipStageController::SkipStage() {
  // Tested before the payment, so a refused skip costs nothing.
  if (!CanSkipNow()) return;
  if (!Wallet().TryRemove(ResourceType::Coin, GetSkipPrice(), ResourceFlow::SKIP_STAGE)) {
    ShowInApp();
    return;
  }

  // Must come before the runner moves, because it reads the stage and step that are about to be
  // skipped.
  RememberSkippedStage();
  _runner->SkipStage(_runner->ScenarioProgress() + kStepsSkipped, _runner->PlayableStage() + 1);
  PresentNextPick();
  GameAnalytics::TrackStageCompleted(_runner->PlayableStage());

  // Counts once per run, however many stages are skipped. The base price is not reread until the
  // next run.
  if (!std::exchange(_wasAnyStageSkippedAtThisRun, true)) {
    V::Save(A::CURRENT_SCENARIO_SKIP_STAGE_PURCHASES_COUNT,
            V::GetCount(A::CURRENT_SCENARIO_SKIP_STAGE_PURCHASES_COUNT) + 1);
  }
  InspectVisualEffect::StopEffect_Static();
}

void SkipStageController::RememberSkippedStage() {
  const int stage = _runner->PlayableStage();
  const int step = _runner->ScenarioDataInstance().steps[_runner->ScenarioProgress() + 1];
  const auto difficulty = static_cast<PuzzleDifficulty>(step);
  // A handicap meant for this stage is skipped with it, and stays out of the record.
  _runner->TryIncreaseDifficulty(difficulty);
  const int items = Puzzle::GetTotalItemsInStage(stage, static_cast<int>(difficulty));
  // Saved as if the stage had been played, so that a later attempt can replay this pattern.
  // Without a header the record is left as it was.
  if (const auto header =
          ScenarioRunner::SelectPuzzleByLevel(Game::Instance()->Data().Profile().CurrentLevel(), stage)) {
    ScenarioStagesData::Remember(stage, {difficulty, header->uid, items, header->name});
  }
}

void SkipStageController::PresentNextPick() {
  // Mark chooses the point that Display then pulses, so the order matters.
  _bar->Mark(_runner->PlayableStage(), _runner->PlayableStagesCount());
  _bar->Display(0, {});
  _offer->RecreateSlots(false, false);
  _offer->ShowSelectionText();
  _offer->StartDisappearAnimation();
  After(kNewCardsDelay, [this] { _offer->StartPerksAppearAnimation(); });
}

void SkipStageController::ShowInApp() {
  const Ref<InApp_Panel> shop = InApp_Panel::Instance;
  if (!shop || !InApp_Panel::CanOpen()) return;
  shop->SetCloseOverlayOnDisplay(false);
  // Taking the old listener off first keeps repeated openings from stacking up.
  shop->OnCloseRemoveListener(this);
  shop->OnCloseAddListener(this, [this] { _bar->Enable(); });
  shop->OpenInApp(false);
  _bar->Disable();
}

}  // namespace game
