/*
 * Shows a picked perk in two awaited steps: a covered card turns face up in the centre, and then
 * its icon flies to the backpack. The caller runs the first step for the gamble card alone and the
 * second for any pick. Both change only what is seen and heard, since the perk has been granted
 * before they start. They take their references by value, as a coroutine must when it outlives its
 * caller's arguments.
 */
#include "perks/offer/pick_presentation.hpp"

#include "audio/the.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/input.hpp"
#include "engine/widgets/image.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/cards/cover_element.hpp"
#include "perks/cards/element_item_perk.hpp"
#include "perks/effects/perk_capsule.hpp"
#include "ui/effects/floating_ui_object.hpp"
#include "ui/theme/effects.hpp"

namespace game {
namespace {

constexpr float kSpinningScale = 1.15f;
constexpr float kToCentreTime = 0.45f;
constexpr float kIconPopFrom = 0.2f;
constexpr float kIconPopTime = 0.15f;
constexpr float kCardPunch = 0.15f;
constexpr float kCardPunchTime = 0.35f;
constexpr float kRevealedScale = 1.1f;
constexpr float _fi_reveal_duration = 2.5f;
constexpr float kBurstRadius = 420;

constexpr float _card_selected_delay = 0.6f;
constexpr Vec3 kRise{0, 180, 0};
constexpr float _fi_bounce_duration = 0.25f;
constexpr float _fi_start_scale = 1.3f;
constexpr float _fi_movement_delay = 0.23f;
constexpr float kFlightSoundAfter = 0.33f;
constexpr float _fi_duration = 1.4f;
constexpr float _fi_final_scale = 0.6f;
constexpr float kLingerTime = 0.45f;

SoundEffect& RevealSound(PERK_RARITY rarity) {
  switch (rarity) {
    case PERK_RARITY::RARITY_VIP:
      return The::Sounds().perkSelectRandomVIP;
    case PERK_RARITY::RARITY_TOP:
      return The::Sounds().perkSelectRandomRare;
    case PERK_RARITY::RARITY_NEGATIVE:
      return The::Sounds().perkSelectRandomNegative;
    default:
      return The::Sounds().perkSelectRandom;
  }
}

void Burst(Node& icon, PERK_RARITY rarity) {
  // The burst is attached to the icon's parent, so it can use the icon's local position and is not
  // affected by the icon's own pop.
  Node& card = *icon.parent();
  const auto burst = [&] {
    // The lambda picks one effect by rarity: a dark puff for a negative perk, confetti for a top
    // one and sparkles for the rest, VIP included.
    if (rarity == PERK_RARITY::RARITY_NEGATIVE) return theme::Puff(card, kBurstRadius, theme::kSoftInk);
    return rarity == PERK_RARITY::RARITY_TOP ? theme::Confetti(card) : theme::SparkleBurst(card, kBurstRadius);
  }();
  burst->node().SetLocalPosition(icon.localPosition());
  burst->node().SetActive(true);
  // Nobody keeps a reference to the burst, so it has to remove itself when its particles are done.
  burst->recipe.destroyWhenDone = true;
  burst->Play();
}

ParticleSystem& WakeOf(const FloatingUIObject& flier, const PerkCapsule& perk) {
  // VIP is tested first, so a VIP slot gets its own trail even if its perk is marked negative.
  if (perk.slot->isVipPerk()) return *flier._vip;
  return perk.basePerk->isNegative ? *flier._negative : *flier._positive;
}

}  // namespace

Routine SpinFaceUp(Ref<Element_Item_Perk> card, PERK_RARITY rarity, Vec3 centre) {
  RevealSound(rarity).Play();
  tween::Scale(card->node(), kSpinningScale, CoverElement::animationDuration).Ease(ease::InCubic);
  tween::Move(card->node(), centre, kToCentreTime).Ease(ease::OutCubic);
  // Everything below waits for the cover to finish, so the face and the burst do not show too
  // early.
  co_await card->cover().Reveal();

  card->SetCardState(CardState::UNCOVERED);
  Node& icon = card->icon().node();
  Burst(icon, rarity);
  icon.SetLocalScale(kIconPopFrom);
  tween::Scale(icon, 1.0f, kIconPopTime).Ease(ease::OutBack{});
  // The slow settling from the punch to 1.1 starts when the punch completes, because two tweens on
  // one scale would fight each other.
  tween::PunchScale(card->node(), Vec3(kCardPunch), kCardPunchTime).Ease(ease::InCubic).OnComplete(card, [card] {
    tween::Scale(card->node(), kRevealedScale, _fi_reveal_duration);
  });

  // Counted from the end of the reveal: the player gets up to 2.5 seconds to look at the perk, and
  // a touch cuts that short. Unscaled time keeps the limit running while game time is paused.
  const double until = clocks::UnscaledTime() + _fi_reveal_duration;
  co_await Until([until] { return !input::Touches().empty() || clocks::UnscaledTime() >= until; });
}

Routine FlyToBackpack(Ref<Element_Item_Perk> card, std::shared_ptr<PerkCapsule> perk, Ref<Node> layer,
                      Ref<Node> backpack) {
  card->Dismiss(_card_selected_delay);
  // Makes the card's icon invisible at the moment the flier takes its place, so the perk is not
  // seen twice.
  card->icon().color.a = 0;

  const Vec3 start = card->icon().node().position();
  const auto flier = Build([&] { return BuildFloatingUIObject(*layer); });
  flier->img_icon->picture = perk->basePerk->_visual;
  flier->node().SetPosition(start);
  WakeOf(*flier, *perk).node().SetActive(true);
  tween::Scale(flier->node(), _fi_start_scale, _fi_bounce_duration).Ease(ease::OutExpo);
  tween::Move(flier->node(), start + kRise, _fi_bounce_duration).Ease(ease::OutExpo);
  // The wait below lasts 0.23 seconds, so this sound comes 0.1 seconds into the flight.
  flier->After(kFlightSoundAfter, perk->basePerk->Sound_OnFlight());
  co_await UnscaledSeconds(_fi_movement_delay);

  // Ends the bounce 0.02 seconds early, as the flight drives the same node. The ease has almost
  // reached its end by then, so starting from start + kRise shows no jump.
  tween::Kill(flier->node());
  co_await EffectsLibrary::Movement_2({.transform = flier->node(),
                                       .p0 = start + kRise,
                                       .p = backpack->position(),
                                       .s0 = Vec3(_fi_start_scale),
                                       .s = Vec3(_fi_final_scale),
                                       .time = _fi_duration});

  flier->img_icon->node().SetActive(false);
  // Stops the trail without hiding it, and the pause at the end leaves its last particles time to
  // fade.
  WakeOf(*flier, *perk).Stop();
  perk->basePerk->Sound_OnEnterBackpack()();
  // Answers the kPerkOnItsWay that the panel sent before the flight.
  BackpackController::VISUAL_CHANGE(BackpackController::kPerkArrived);
  BackpackController::REFRESH();
  co_await UnscaledSeconds(kLingerTime);
}

}  // namespace game
