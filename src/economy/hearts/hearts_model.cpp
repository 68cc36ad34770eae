/*
 * Applies the rules of hearts on top of the wallet, which holds the count. Changes made here go
 * through AddHearts() to the wallet; its change event comes back to OnCountChanged(), which
 * refreshes the state and tells the listeners, regeneration among them. A level's penalty is
 * prepared by RefreshPenaltyOnPuzzleStart(), taken by Penalize() and, after a loss of focus, given
 * back by ReversePenalty(). A watched advert ends in OnAdEnded(), which restarts the level or adds
 * hearts on the map.
 */
#include "economy/hearts/hearts_model.hpp"

#include "core/boot/scenes_system.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "economy/hearts/hearts_data.hpp"
#include "economy/hearts/hearts_timed_regeneration.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "economy/wallet/saturate.hpp"
#include "engine/scene/clock.hpp"
#include "kit/pellora.hpp"
#include "monetisation/analytics/analytics_model.hpp"
#include "ui/frame/transition.hpp"

namespace game {

IHeartsModel& TheHearts() { return Game::Instance()->HeartsModel(); }

void RestartAfterRefill() {
  Game::Instance()->AnalyticsModel().IncrementRestartsBeforeVictory();
  if (Transition::Instance) Transition::Instance->Restart();
}

HeartsModel::HeartsModel(const Settings& settings, Data& data, ScenesSystem& scenesSystem)
    : _heartsSettings(settings.Hearts()),
      _data(data),
      _scenesSystem(scenesSystem),
      _timedRegeneration(std::make_unique<HeartsTimedRegeneration>(*this, _heartsSettings, data)) {
  // The time was saved on the last run's clock, and this run's has begun again at 0.
  float& nextAdvert = data.HeartsEditable().HeartsForAdNextTime;
  // A saved 5000 with a cooldown of 300 becomes 300, while a saved 100 stays 100: the wait after
  // launch is one cooldown at most.
  nextAdvert = std::min(nextAdvert, static_cast<float>(_heartsSettings.HeartsRefillForAdCooldownSec()));

  data.Resources().OnResourceChanged.Add(this, [this](ResourceType type, ResourceFlow, int delta) {
    if (type == ResourceType::Heart) OnCountChanged(delta);
  });
  // Launch() reads the state and adds hearts through the wallet, so the state and the listener
  // above have to be in place before it.
  RefreshState();
  _timedRegeneration->Launch();
}

// Defined here, where HeartsTimedRegeneration is complete, as unique_ptr needs in order to delete
// it.
HeartsModel::~HeartsModel() = default;

ResourceFlow HeartsModel::GetHeartResourceFlow(PenaltyReason reason) {
  switch (reason) {
    case PenaltyReason::EXIT:
      return ResourceFlow::HEART_LOST_EXIT;
    case PenaltyReason::RESTART:
      return ResourceFlow::HEART_LOST_RESTART;
    case PenaltyReason::FOCUS:
    case PenaltyReason::PAUSE:
      return ResourceFlow::HEART_LOST_FOCUS;
    case PenaltyReason::NONE:
      break;
  }
  return ResourceFlow::HEART_RECHARGED;
}

int HeartsModel::Hearts() const { return _data.Resources().Get(ResourceType::Heart); }

const Timer& HeartsModel::TheTimer() const { return _timedRegeneration->TheTimer(); }

float HeartsModel::GetCooldown() const { return TheTimer().GetRemainingTime(); }

void HeartsModel::AddHearts(int value, ResourceFlow source) {
  // With 3 hearts, a maximum of 5 and a value of 5, the sum 8 is cut to 5 and the wallet gets +2;
  // with 0 hearts and -1 it gets 0.
  const int target = std::max(0, std::min(SaturatedSum(Hearts(), value), _heartsSettings.MaxHearts()));
  _data.Resources().Add(ResourceType::Heart, target - Hearts(), source);
}

void HeartsModel::AddHeartsToMax() { AddHearts(_heartsSettings.MaxHearts(), ResourceFlow::HEART_REFILL); }

// Following the wallet also catches the grants that go straight to it.
void HeartsModel::OnCountChanged(int delta) {
  // The state comes first because listeners such as the regeneration read it to stop or start
  // their timer.
  RefreshState();
  OnHeartsValueChanged(Hearts() - delta, Hearts());
}

void HeartsModel::RefreshState() {
  const int hearts = Hearts();
  const HeartsState before = _state;
  if (hearts == 0) {
    _state = HeartsState::EMPTY;
  } else {
    _state = hearts < _heartsSettings.MaxHearts() ? HeartsState::DEPLETING : HeartsState::FULL;
  }
  if (_state != before) OnStateChanged(before, _state);
}

void HeartsModel::OnApplicationFocus(bool focused) {
  if (focused) {
    _timedRegeneration->CreditAbsence();
    ReversePenalty();
    return;
  }
  // Recorded before the penalty, whose Save() then also stores the moment of leaving.
  _timedRegeneration->Leave();
  if (_deliverPenalty) Penalize(PenaltyReason::FOCUS);
}

void HeartsModel::OnApplicationQuit() { _timedRegeneration->CreditAbsence(); }

bool HeartsModel::AreLivesUnlimited() const {
  return _data.Profile().CampaignLevel() < _heartsSettings.InfinityHeartsUntilLevel();
}

void HeartsModel::RefreshPenaltyOnPuzzleStart() {
  const bool unlimited = AreLivesUnlimited();
  Penalty::penaltySize = unlimited ? 0 : _heartsSettings.Penalty();
  Penalty::penaltyText = unlimited ? Infinity::GetSymbol() : std::to_string(_heartsSettings.Penalty());
  _penaltyDelivered = false;
}

void HeartsModel::Penalize(PenaltyReason reason) {
  // One charge per level: the flag stays set until the next puzzle start or a reversal.
  if (_penaltyDelivered || AreLivesUnlimited()) return;
  const int before = Hearts();
  AddHearts(Penalty::penaltySize, GetHeartResourceFlow(reason));
  // The loss really suffered, not the penalty's size: with 0 hearts nothing is taken, so nothing
  // is given back later.
  _heartsTaken = before - Hearts();
  _lastPenaltyReason = reason;
  _penaltyDelivered = true;
  _data.Save();
}

void HeartsModel::ReversePenalty() {
  const bool reversible = _lastPenaltyReason == PenaltyReason::FOCUS || _lastPenaltyReason == PenaltyReason::PAUSE;
  if (!_penaltyDelivered || !reversible) return;
  AddHearts(_heartsTaken, ResourceFlow::HEART_RESTORE_FOCUS);
  _lastPenaltyReason = PenaltyReason::NONE;
  _penaltyDelivered = false;
  _data.Save();
}

void HeartsModel::FinalizeRefill() { _scenesSystem.LoadSceneAsync(Scene::Puzzle, true); }

bool HeartsModel::IsInPuzzle() const { return _scenesSystem.CurrentScene() == Scene::Puzzle; }

// In a level the advert stands in for the last heart; on the map it brings the first.
bool HeartsModel::IsRefillForAdAvailable() const {
  return _heartsSettings.EnableHeartsRefillForAd() && Hearts() == (IsInPuzzle() ? 1 : 0) &&
         _data.Hearts().HeartsForAdNextTime <= clocks::RealTime() && kit::Pellora::isRewardedAvailable(kAdPlacement);
}

void HeartsModel::TryRefillWithRewardedAd() {
  kit::Pellora::showRewarded(kAdPlacement, this, [this](bool watched) { OnAdEnded(watched); });
}

void HeartsModel::OnAdEnded(bool success) {
  if (success) {
    // Set from the same clock that IsRefillForAdAvailable() compares with: watched at 1000 with a
    // cooldown of 300, the next is due at 1300.
    _data.HeartsEditable().HeartsForAdNextTime =
        static_cast<float>(clocks::RealTime() + _heartsSettings.HeartsRefillForAdCooldownSec());
    if (IsInPuzzle()) {
      RestartAfterRefill();
    } else {
      AddHearts(_heartsSettings.HeartsRefillForAdAmount(), ResourceFlow::HEART_REFILL_AD);
    }
  }
  // Raised last, on failure too, so that on the map listeners find the hearts already added.
  RefillByAdCallbackReceived(success);
}

}  // namespace game
