// Walks its node around a loop of waypoints, stopping where they say, and waits while its prop is customised.
#pragma once

#include <optional>

#include "core/prelude.hpp"
#include "meta/diorama/location_set.hpp"

namespace game {

class CustomerAnimationController;

// A `CustomerAnimationController` on the same node acts out the walks and stops.
class Character_Path_Behavior : public Component {
 public:
  explicit Character_Path_Behavior(Route route) : _route(std::move(route)) {}

  // Pops up at the waypoint and stays there.
  void Stop_Sequence(int start_point, std::optional<float> custom_rot);
  void Restart_Sequence(int start_point);
  bool path_stop() const { return _stopped; }

  // The index of each waypoint, as it is reached.
  Event<int> arrived;

 private:
  enum class Way { Forwards, Backwards };

  void OnAttach() override;
  void OnCreate() override;

  void Move_Character(int from, Way way);
  void Walk(int from, int to, Way way);
  void Move_On(int at, Way way);
  void RotateCharacter(const Waypoints_Data& target, float seconds, Way way);
  void IdleAnim(const Waypoints_Data& point) const;
  void IdleAnimNoDelay() const;
  void WalkAnim(const Waypoints_Data& point) const;
  void CancelSteps();
  const Waypoints_Data& At(int index) const { return _route.waypoints_List.at(index); }

  // In the parent's space, since a prop is scaled while its walker moves.
  Route _route;
  // A vehicle or an animal has none.
  Ref<CustomerAnimationController> target_animator;
  float _parentYaw = 0;
  Vec3 _restScale = kOne;
  Tween _pause;
  bool _stopped = false;
};

}  // namespace game
