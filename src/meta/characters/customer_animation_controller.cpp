/*
 * Plays each action by setting an animation trigger at once and, where an effect is given, showing
 * it after the action's delay. Brief effects are hidden by a timer, while lasting ones wait in a
 * list until a later action clears it. Leaving also moves the character by tweens and needs the
 * queue's instance for its exit.
 */
#include "meta/characters/customer_animation_controller.hpp"

#include <array>

#include "audio/the.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/random.hpp"
#include "meta/characters/que_system.hpp"
#include "meta/characters/state_behaviours.hpp"
#include "meta/effects.hpp"

namespace game {

namespace {

constexpr std::array kCheers{"cheer1", "cheer2", "cheer3"};
constexpr float kEffectTime = 2;
constexpr float kThanksTime = 1.05f;
constexpr float kTurnTime = 0.5f;
constexpr float kWalkOffTime = 1.3f;

}  // namespace

void CustomerAnimationController::OnLateUpdate() {
  // Clears the switch as it is read, so the action plays once per setting.
  if (std::exchange(testIdleAnim, false)) DoIdle();
  if (std::exchange(testAppearAnim, false)) DoAppear();
  if (std::exchange(testReceiveAnim, false)) DoReceiveO();
  if (std::exchange(testChooseAnim, false)) DoChoose();
  if (std::exchange(testLeaveAnim, false)) DoLeave();
  if (std::exchange(testSadAnim, false)) DoSad();
}

void CustomerAnimationController::DoIdle() {
  DoIdleNoDelay();
  Show(idleParticle, idleDelay, Lasting::Briefly, true);
}

void CustomerAnimationController::DoAppear() {
  TrySetAnimTrigger("appear");
  Show(appearParticle, appearDelay, Lasting::Briefly, true);
}

void CustomerAnimationController::DoReceiveO() {
  TrySetAnimTrigger("receiveo");
  Show(receiveoParticle, receiveoDelay, Lasting::UntilNextAction, true);
}

void CustomerAnimationController::DoChooseAfterCheer() {
  DoChoose();
  // This sparkle is what sets the action apart from a plain choose, which only sets the trigger.
  Show(chooseParticle, chooseDelay, Lasting::UntilNextAction, true);
}

void CustomerAnimationController::DoSad() {
  TrySetAnimTrigger("sad");
  Show(sadParticle, sadDelay, Lasting::Briefly, false);
}

void CustomerAnimationController::DoCheer() {
  TrySetAnimTrigger(kCheers[rng::Index(kCheers)]);
  TrySetAnimFloat("speedCheer", RandomPace());
  // Leaves lasting effects in place, so a cheer can play over them.
  Show(cheerParticle, cheerDelay, Lasting::Briefly, false);
}

void CustomerAnimationController::DoCustom(std::string_view trigger) {
  // Clears lasting effects at once, which also makes every walk end them.
  DisableOldParticles();
  TrySetAnimTrigger(trigger);
}

void CustomerAnimationController::DoLeave() {
  const Spot& exit = Que_System::Instance->leavePoint();
  TrySetAnimTrigger("leave");
  if (leave_Sfx) leave_Sfx->Play();
  // Stops earlier movement before the new tweens start. Turn and walk both wait out the 1.05
  // seconds of thanks, so the character arrives after 2.35 seconds.
  tween::Kill(node());
  tween::Rotate(node(), {0, exit.yaw, 0}, kTurnTime).Delay(kThanksTime);
  tween::Move(node(), exit.position, kWalkOffTime).Ease(ease::Linear).Delay(kThanksTime);
  if (leaveParticle) After(leaveDelay, [this] { LeaveEffectBehind(); });
}

void CustomerAnimationController::LeaveEffectBehind() {
  The::Sounds().customer_disappear.Play();
  DisableOldParticles();
  const Ref<Node> effect = leaveParticle;
  // Moved to the parent, the effect stays where it is instead of following the walking character.
  effect->SetParent(node().parent(), KeepWorld::Yes);
  effect->SetActive(true);
  // The timer hangs on the effect and captures only that, so it doesn't rely on this component.
  // The effect is destroyed afterwards and serves a single departure.
  tween::DelayedCall(effect, leaveDelayDestroy, [effect] { effect->Destroy(); });
}

void CustomerAnimationController::TrySetAnimTrigger(std::string_view name) {
  if (const auto anim = node().Get<StateMachine>()) anim->SetTrigger(name);
}

void CustomerAnimationController::TrySetAnimFloat(std::string_view name, float value) {
  if (const auto anim = node().Get<StateMachine>()) anim->SetFloat(name, value);
}

void CustomerAnimationController::Show(Ref<Node> effect, float delay, Lasting lasting, bool replacesOld) {
  // With no effect nothing is scheduled, so lasting effects aren't cleared either.
  if (!effect) return;
  After(delay, [this, effect, lasting, replacesOld] {
    // Old effects go first, because the one about to play may be among them and would be hidden
    // again.
    if (replacesOld) DisableOldParticles();
    ReplayEffect(effect);
    if (lasting == Lasting::UntilNextAction) {
      objsToDisable.push_back(effect);
    } else {
      // Counted from when the effect shows: with a delay of 0.5 it is hidden 2.5 seconds into the
      // action.
      After(kEffectTime, [effect] { effect->SetActive(false); });
    }
  });
}

void CustomerAnimationController::DisableOldParticles() {
  for (const auto& effect : std::exchange(objsToDisable, {})) effect->SetActive(false);
}

}  // namespace game
