/*
 * Runs a chain of steps around the route: at a waypoint the character either pauses or sets off at
 * once, a tween carries it to the next, and its completion reports the arrival and starts the next
 * step. Stopping or restarting first cancels the pause and tweens that keep this chain going.
 * Whether a prop is bought is looked up at each step, so a purchase changes the stops, timings and
 * animations from then on.
 */
#include "meta/characters/character_path_behavior.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/scene/random.hpp"
#include "meta/characters/customer_animation_controller.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "meta/upgrades/upgrades_manager.hpp"

namespace game {

namespace {

constexpr float kPopTime = 0.3f;
constexpr float kHalfTurn = 180;
constexpr Easing kTurnEase = ease::InOutBack{0.05f};

bool IsPropBought(const Waypoints_Data& point) {
  const auto prop = Upgrades_Manager::Instance ? Upgrades_Manager::Instance->FindProp(point.target_upgrade) : nullptr;
  // With no manager or no such prop, the answer is simply no.
  return prop && prop->is_unlocked == 1;
}

bool EnjoysProp(const Waypoints_Data& point) { return !point.upgrade_idle_trigger.empty() && IsPropBought(point); }

bool StopsAnyway(const Waypoints_Data& point) {
  return point.stand_here_in_idle || (!point.upgrade_idle_trigger.empty() && point.target_upgrade == 0);
}

}  // namespace

void Character_Path_Behavior::OnAttach() {
  // Remembered before anything scales the node, because stopping sets the scale to zero and pops
  // back to this value.
  _restScale = node().localScale();
  const Node* parent = node().parent();
  if (!parent) return;
  _parentYaw = ToEuler(parent->rotation()).y;
  // Without a parent the positions stay as they are, since world and local space are then the
  // same.
  for (Waypoints_Data& point : _route.waypoints_List) point.position = parent->ToLocal(point.position);
}

void Character_Path_Behavior::OnCreate() {
  target_animator = node().Get<CustomerAnimationController>();
  const int last = static_cast<int>(_route.waypoints_List.size()) - 1;
  // Forwards counts down, so a fixed start is the last waypoint. The route needs at least one
  // waypoint, and the animator is fetched first because the restart plays an animation at once.
  Restart_Sequence(_route.is_Random_Start_Point ? rng::Range(0, last) : last);
}

void Character_Path_Behavior::Stop_Sequence(int start_point, std::optional<float> custom_rot) {
  // Has to come before the new tweens, which it would otherwise kill too.
  CancelSteps();
  _stopped = true;
  IdleAnimNoDelay();
  node().SetLocalPosition(At(start_point).position);
  node().SetLocalScale(0);
  tween::Scale(node(), _restScale, kPopTime).Ease(ease::OutBack{});
  // Yaws are given in world space: 90 under a parent turned by 30 becomes 60 here.
  tween::RotateLocal(node(), {0, custom_rot.value_or(At(start_point).yaw) - _parentYaw, 0}, kPopTime);
}

void Character_Path_Behavior::Restart_Sequence(int start_point) {
  CancelSteps();
  _stopped = false;
  // Restores the full size in case the pop was cut short.
  node().SetLocalScale(_restScale);
  node().SetLocalPosition(At(start_point).position);
  node().SetLocalEuler({0, At(start_point).yaw - _parentYaw, 0});
  Move_Character(start_point, Way::Forwards);
}

void Character_Path_Behavior::CancelSteps() {
  _pause.Kill();
  tween::Kill(node());
}

void Character_Path_Behavior::Move_Character(int from, Way way) {
  const int count = static_cast<int>(_route.waypoints_List.size());
  // Forwards goes to the index below and backwards to the one above, both wrapping. With four
  // waypoints, forwards leads from 0 to 3 and backwards from 3 to 0.
  const int to = (from + (way == Way::Forwards ? count - 1 : 1)) % count;
  const Waypoints_Data& here = At(from);
  if (!EnjoysProp(here) && !StopsAnyway(here)) {
    Walk(from, to, way);
    return;
  }
  IdleAnim(here);
  _pause = After(EnjoysProp(here) ? here.upgrade_idle_time : here.idle_time, [=, this] { Walk(from, to, way); });
}

void Character_Path_Behavior::Walk(int from, int to, Way way) {
  WalkAnim(At(from));
  const Waypoints_Data& target = At(to);
  // The duration belongs to the waypoint being approached, while the walking animation belongs to
  // the one being left.
  const float seconds = EnjoysProp(target) ? target.upgrade_transition_to_next_time : target.transition_to_next_time;
  RotateCharacter(target, seconds, way);
  tween::MoveLocal(node(), target.position, seconds).Ease(ease::Linear).OnComplete(this, [=, this] {
    Move_On(to, way);
  });
}

void Character_Path_Behavior::Move_On(int at, Way way) {
  arrived(at);
  // Once turned back, the character keeps going until index 0 and ignores other turning points.
  // With four waypoints and a turn at 1, it visits 3, 2, 1, 2, 3, 0 and then goes forwards again
  // to 3.
  const bool backwards = way == Way::Backwards ? at != 0 : At(at).go_back;
  Move_Character(at, backwards ? Way::Backwards : Way::Forwards);
}

void Character_Path_Behavior::RotateCharacter(const Waypoints_Data& target, float seconds, Way way) {
  float yaw = target.yaw + (way == Way::Backwards && !target.do_not_rotate ? kHalfTurn : 0);
  // While the prop isn't bought, this angle replaces the whole yaw, including the half turn for
  // walking backwards.
  if (target.custom_rotation && target.target_upgrade != 0 && !IsPropBought(target)) yaw = *target.custom_rotation;
  tween::RotateLocal(node(), {0, yaw - _parentYaw, 0}, seconds).Ease(kTurnEase);
}

void Character_Path_Behavior::IdleAnim(const Waypoints_Data& point) const {
  if (!target_animator) return;
  const std::string& trigger = EnjoysProp(point) ? point.upgrade_idle_trigger : point.custom_idle_trigger;
  trigger.empty() ? target_animator->DoIdle() : target_animator->DoCustom(trigger);
}

void Character_Path_Behavior::IdleAnimNoDelay() const {
  if (target_animator) target_animator->DoIdleNoDelay();
}

void Character_Path_Behavior::WalkAnim(const Waypoints_Data& point) const {
  if (!target_animator) return;
  const bool upgraded = !point.upgrade_walk_trigger.empty() && IsPropBought(point);
  const std::string& trigger = upgraded ? point.upgrade_walk_trigger : point.custom_walk_trigger;
  trigger.empty() ? target_animator->DoWalk() : target_animator->DoCustom(trigger);
}

}  // namespace game
