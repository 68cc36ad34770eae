/*
 * Shows the cards through one coroutine, which slides them in from the last position to the first
 * and gives each an endless pulse. The coroutine and the list of pulses are what a restart or a
 * hide must clear, so both go through the same stop steps.
 */
#include "perks/cards/perks_animation_card_appear.hpp"

#include "audio/the.hpp"
#include "engine/motion/tweens.hpp"

namespace game {
namespace {

constexpr float kFlyInStagger = 0.1f;
constexpr float kFlyInFrom = -1000;
constexpr float kFlyInTime = 0.75f;
constexpr ease::OutElastic kFlyInEase{0.25f, 0.85f};

constexpr float kRestBeforePulse = 2;
constexpr float kRestAfterPulse = 1;
constexpr float kPulseStagger = 0.2f;
constexpr float kPulseScale = 1.025f;
constexpr float kPulseHalf = 0.3f;

}  // namespace

void PerksAnimationCard_Appear::PlayAppearance() {
  // Stops an earlier fly-in first, so that two runs never move the same cards.
  PlayDisappearance();
  StartRoutine(FlyIn());
}

void PerksAnimationCard_Appear::PlayDisappearance() {
  StopRoutines();
  StopPulses();
  for (const auto& target : _animationTargets) target->SetActive(false);
}

void PerksAnimationCard_Appear::StopPulses() {
  for (const Tween& pulse : std::exchange(_pulses, {})) pulse.Kill();
}

Routine PerksAnimationCard_Appear::FlyIn() {
  for (int position = static_cast<int>(_animationTargets.size()) - 1; position >= 0; --position) {
    Node& target = *_animationTargets[position];
    target.SetLocalScale(1);
    target.SetActive(true);
    Node& card = target.child(0);
    // Ends what may still move the card from an earlier run, before its scale and place are reset.
    tween::Kill(card);
    card.SetLocalScale(1);
    card.SetLocalPosition({kFlyInFrom, 0, 0});
    tween::MoveLocal(card, kZero, kFlyInTime).Ease(kFlyInEase);
    The::Sounds().perkAppear.Play();
    StartPulse(card, position);
    co_await UnscaledSeconds(kFlyInStagger);
  }
}

void PerksAnimationCard_Appear::StartPulse(Node& card, int position) {
  const float turn = kPulseStagger * static_cast<float>(position);
  // One round lasts 3.6 seconds at every position: card 2 rests 2.4, pulses 0.6 and rests 0.6. The
  // cards therefore keep their offsets. A turn above 1 would make the last rest negative.
  _pulses.push_back(Sequence(this)
                        .AppendInterval(kRestBeforePulse + turn)
                        .Append(tween::Scale(card, kPulseScale, kPulseHalf).Ease(ease::InOutSine))
                        .Append(tween::Scale(card, 1.0f, kPulseHalf).Ease(ease::InOutSine))
                        .AppendInterval(kRestAfterPulse - turn)
                        .Loops(Tween::kForever));
}

}  // namespace game
