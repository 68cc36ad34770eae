// Hearts as the game sees them, and the narrow way by which others add them.
#pragma once

#include "core/prelude.hpp"
#include "economy/hearts/penalty.hpp"
#include "economy/wallet/resource_flow.hpp"

namespace game {

class Timer;

enum class HeartsState { FULL, DEPLETING, EMPTY };

class IHeartsModelModifier {
 public:
  virtual ~IHeartsModelModifier() = default;

  // The sum is held between 0 and the maximum.
  virtual void AddHearts(int value, ResourceFlow source) = 0;
  virtual void AddHeartsToMax() = 0;
};

class IHeartsModel {
 public:
  virtual ~IHeartsModel() = default;

  // The old count, then the new one.
  Event<int, int> OnHeartsValueChanged;
  // Whether the advert was watched to its end.
  Event<bool> RefillByAdCallbackReceived;

  virtual int Hearts() const = 0;
  virtual const Timer& TheTimer() const = 0;
  // Whether leaving the game now costs a heart.
  virtual bool DeliverPenalty() const = 0;
  virtual void SetDeliverPenalty(bool armed) = 0;
  virtual HeartsState GetState() const = 0;
  // Seconds until the next heart.
  virtual float GetCooldown() const = 0;
  // A level costs one penalty at most.
  virtual void Penalize(PenaltyReason reason) = 0;
  virtual void ReversePenalty() = 0;
  virtual void RefreshPenaltyOnPuzzleStart() = 0;
  // Goes on into the level after a refill.
  virtual void FinalizeRefill() = 0;
  virtual IHeartsModelModifier& HeartsModifier() = 0;
  virtual bool IsRefillForAdAvailable() const = 0;
  virtual void TryRefillWithRewardedAd() = 0;
};

// The running game's hearts.
IHeartsModel& TheHearts();
// Plays the level again without a penalty: what a refill inside a level buys.
void RestartAfterRefill();

}  // namespace game
