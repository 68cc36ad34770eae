/*
 * Runs one unit through init, birth, life, death and util, driven by a call to Advance per frame.
 * Begin only stores the route and the start time; Advance makes at most one state change per call,
 * and Terminate jumps straight to util from any state.
 */
#include "economy/flights/pending_resource_holder.hpp"

#include "core/utilities/utilities.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/random.hpp"

namespace game {
namespace {

constexpr float kDuration = 1.45f;
constexpr float kDurationScaleByDistance = 0.035f;
constexpr float kStateChangeDelay = 0.3f;
constexpr float kUtilizationDelay = 0.7f;
constexpr float kRandomMidpointOffset = 0.35f;

}  // namespace

Vec3 PendingResourceHolder::GetPosition() const {
  return {Utilities::Bezier2(_startPosition, _midPoint, _finishPosition, _lifeTime), 0};
}

void PendingResourceHolder::Begin(Vec2 finish, double time) {
  const float distance = glm::distance(_startPosition, finish);
  _finishPosition = finish;
  _midPoint = Utilities::BezierControlPoint(_startPosition, finish, rng::Range(0.0f, kRandomMidpointOffset * distance));
  // A distance of 800 gives 1.45 * 0.035 * 800 / 40, about 1.02 seconds. The floor of one frame
  // keeps the division in Advance valid when start and finish coincide.
  _flightSeconds = std::max(kDuration * kDurationScaleByDistance * distance / kFlightUnit, clocks::kFrameSeconds);
  _beginTime = time;
  _enabled = true;
}

void PendingResourceHolder::Advance() {
  using enum PendingResourceHolderStates;
  const double now = clocks::Time();
  switch (_pendingResourceHolderState) {
    case init:
      if (_enabled && now > _beginTime) ChangeState(birth);
      break;
    case birth:
      if (now > _stateChangeTime) ChangeState(life);
      break;
    case life:
      // Capping at exactly 1 makes the equality test below reliable and keeps the position on the
      // finish point after landing.
      _lifeTime = std::min(_lifeTime + clocks::Delta() / _flightSeconds, 1.0f);
      if (_lifeTime == 1) ChangeState(death);
      break;
    case death:
      // The unit lingers for one second after landing, which leaves time for its landing effects
      // before util removes it.
      if (now <= _stateChangeTime + kStateChangeDelay + kUtilizationDelay) break;
      FlightFinished();
      ChangeState(util);
      break;
    case util:
      break;
  }
}

void PendingResourceHolder::ChangeState(PendingResourceHolderStates state) {
  // Repeated calls raise no second event. State and time are stored before the event, so listeners
  // already see the new state.
  if (state == _pendingResourceHolderState) return;
  _pendingResourceHolderState = state;
  _stateChangeTime = clocks::Time();
  StateChanged(state);
}

}  // namespace game
