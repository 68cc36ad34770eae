// One unit of a pending gain: it waits, flies along an arc and lands.
#pragma once

#include "core/prelude.hpp"
#include "economy/flights/pending_resource_placement.hpp"
#include "economy/wallet/resource_type.hpp"

namespace game {

// Flights are timed and placed in their own unit of length, of this many canvas units.
inline constexpr float kFlightUnit = 40;

enum class PendingResourceHolderStates { init, birth, life, death, util };

class IPendingResourceHolder {
 public:
  virtual ~IPendingResourceHolder() = default;

  Event<PendingResourceHolderStates> StateChanged;

  virtual PendingResourceHolderStates GetState() const = 0;
  virtual Vec3 GetPosition() const = 0;
};

class PendingResourceHolder final : public Object, public IPendingResourceHolder {
 public:
  PendingResourceHolder(PendingResourcePlacement shownAt, ResourceType carried, double amount)
      : placement(shownAt), type(carried), value(amount) {}

  const PendingResourcePlacement placement;
  const ResourceType type;
  const double value;
  Event<> FlightFinished;

  PendingResourceHolderStates GetState() const override { return _pendingResourceHolderState; }
  Vec3 GetPosition() const override;
  bool HasBegun() const { return _enabled; }
  // Not yet landed nor terminated.
  bool IsPending() const { return _pendingResourceHolderState < PendingResourceHolderStates::death; }

  void SetStart(Vec2 start) { _startPosition = start; }
  void Begin(Vec2 finish, double time);
  void Advance();
  void Terminate() { ChangeState(PendingResourceHolderStates::util); }

 private:
  void ChangeState(PendingResourceHolderStates state);

  PendingResourceHolderStates _pendingResourceHolderState = PendingResourceHolderStates::init;
  Vec2 _startPosition{0};
  Vec2 _midPoint{0};
  Vec2 _finishPosition{0};
  bool _enabled = false;
  float _flightSeconds = 0;
  // From 0 to 1.
  float _lifeTime = 0;
  double _beginTime = 0;
  double _stateChangeTime = 0;
};

}  // namespace game
