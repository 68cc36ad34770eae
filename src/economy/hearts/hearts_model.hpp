// The rules of hearts: their maximum, their regeneration, the penalty for leaving a level and the advert refill.
#pragma once

#include <memory>
#include <string_view>

#include "economy/hearts/heart_system_data.hpp"
#include "economy/hearts/i_hearts_model.hpp"

namespace game {

// Declares the model that the rest of the game reaches through IHeartsModel, and that hands itself
// out as the narrower IHeartsModelModifier for adding hearts. It owns the regeneration and keeps
// references to the save data and the scenes, which therefore have to outlive it. The count is not
// stored here: Hearts() reads the wallet, while _state is kept in step with it. The penalty fields
// describe the current level's single charge and its possible reversal.
class Data;
class HeartsTimedRegeneration;
class ScenesSystem;
class Settings;

class HeartsModel final : public Actor, public IHeartsModel, public IHeartsModelModifier {
 public:
  // One placement for asking, showing and tracking the advert.
  static constexpr std::string_view kAdPlacement = "ad_rewarded_hearts_refill";

  HeartsModel(const Settings& settings, Data& data, ScenesSystem& scenesSystem);
  ~HeartsModel() override;

  static ResourceFlow GetHeartResourceFlow(PenaltyReason reason);

  int Hearts() const override;
  const Timer& TheTimer() const override;
  bool DeliverPenalty() const override { return _deliverPenalty; }
  void SetDeliverPenalty(bool armed) override { _deliverPenalty = armed; }
  HeartsState GetState() const override { return _state; }
  float GetCooldown() const override;
  void Penalize(PenaltyReason reason) override;
  void ReversePenalty() override;
  void RefreshPenaltyOnPuzzleStart() override;
  void FinalizeRefill() override;
  IHeartsModelModifier& HeartsModifier() override { return *this; }
  bool IsRefillForAdAvailable() const override;
  void TryRefillWithRewardedAd() override;

  void AddHearts(int value, ResourceFlow source) override;
  void AddHeartsToMax() override;

  // Both come before the play session hears of the same event.
  void OnApplicationFocus(bool focused);
  void OnApplicationQuit();

  // The old state, then the new one.
  Event<HeartsState, HeartsState> OnStateChanged;

 private:
  void OnCountChanged(int delta);
  void RefreshState();
  bool AreLivesUnlimited() const;
  bool IsInPuzzle() const;
  void OnAdEnded(bool success);

  // Declared ahead of _timedRegeneration, which is constructed from it.
  HeartSystemData _heartsSettings;
  Data& _data;
  ScenesSystem& _scenesSystem;
  std::unique_ptr<HeartsTimedRegeneration> _timedRegeneration;
  HeartsState _state = HeartsState::FULL;
  PenaltyReason _lastPenaltyReason = PenaltyReason::NONE;
  int _heartsTaken = 0;
  bool _penaltyDelivered = false;
  // While set, losing focus charges the penalty. This class does not clear it by itself.
  bool _deliverPenalty = false;
};

}  // namespace game
