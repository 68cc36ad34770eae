#include "meta/characters/customer_animation_controller.hpp"

#include <array>

#include "audio/the.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/random.hpp"
#include "meta/characters/state_behaviours.hpp"
#include "meta/diorama/location_set.hpp"
#include "meta/effects.hpp"

namespace game {

namespace {

constexpr std::array kCheers{"cheer1", "cheer2", "cheer3"};
constexpr float kEffectTime = 2;
constexpr float kThanksTime = 1.05f;
constexpr float kTurnTime = 0.5f;
constexpr float kWalkOffTime = 1.3f;

}  // namespace

void CustomerAnimationController::DoIdle() {
  DoIdleNoDelay();
  Show(idle, Lasting::Briefly, true);
}

void CustomerAnimationController::DoAppear() {
  TrySetAnimTrigger("appear");
  Show(appear, Lasting::Briefly, true);
}

void CustomerAnimationController::DoReceiveO() {
  TrySetAnimTrigger("receiveo");
  Show(receiveo, Lasting::UntilNextAction, true);
}

void CustomerAnimationController::DoChooseAfterCheer() {
  DoChoose();
  Show(choose, Lasting::UntilNextAction, true);
}

void CustomerAnimationController::DoSad() {
  TrySetAnimTrigger("sad");
  Show(sad, Lasting::Briefly, false);
}

void CustomerAnimationController::DoCheer() {
  TrySetAnimTrigger(kCheers[rng::Index(kCheers)]);
  if (const auto anim = node().Get<StateMachine>()) anim->SetFloat("speedCheer", RandomPace());
  Show(cheer, Lasting::Briefly, false);
}

void CustomerAnimationController::DoCustom(std::string_view trigger) {
  DisableOldParticles();
  TrySetAnimTrigger(trigger);
}

void CustomerAnimationController::DoLeave(const Spot& exit) {
  TrySetAnimTrigger("leave");
  if (leave_Sfx) leave_Sfx->Play();
  tween::Kill(node());
  tween::Rotate(node(), {0, exit.yaw, 0}, kTurnTime).Delay(kThanksTime);
  tween::Move(node(), exit.position, kWalkOffTime).Ease(ease::Linear).Delay(kThanksTime);
  if (leave.particle) After(leave.delay, [this] { LeaveEffectBehind(); });
}

void CustomerAnimationController::LeaveEffectBehind() {
  The::Sounds().customer_disappear.Play();
  DisableOldParticles();
  const Ref<Node> effect = leave.particle;
  effect->SetParent(node().parent(), KeepWorld::Yes);
  effect->SetActive(true);
  tween::DelayedCall(effect, leaveDelayDestroy, [effect] { effect->Destroy(); });
}

void CustomerAnimationController::TrySetAnimTrigger(std::string_view name) {
  if (const auto anim = node().Get<StateMachine>()) anim->SetTrigger(name);
}

void CustomerAnimationController::Show(const Cue& cue, Lasting lasting, bool replacesOld) {
  if (!cue.particle) return;
  After(cue.delay, [this, effect = cue.particle, lasting, replacesOld] {
    if (replacesOld) DisableOldParticles();
    ReplayEffect(effect);
    if (lasting == Lasting::UntilNextAction) {
      objsToDisable.push_back(effect);
    } else {
      After(kEffectTime, [effect] { effect->SetActive(false); });
    }
  });
}

void CustomerAnimationController::DisableOldParticles() {
  for (const auto& effect : std::exchange(objsToDisable, {})) effect->SetActive(false);
}

}  // namespace game
