#include "economy/level_end/backpack_fliers.hpp"

#include <fmt/format.h>

#include "audio/the.hpp"
#include "economy/level_end/end_level_footer.hpp"
#include "economy/level_end/receiver.hpp"
#include "economy/level_end/tap_wait.hpp"
#include "economy/wallet/saturate.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "perks/effects/perk_capsule.hpp"
#include "ui/effects/floating_ui_object.hpp"

namespace game {
namespace {

constexpr int kFliersPerRow = 3;
constexpr float kRowHeight = 340;
// How far up the rows may reach; more rows than fit move closer together.
constexpr float kRowsSpan = 380;

constexpr float kSpawnTime = 0.8f;
constexpr float kSpawnTimePerFlier = 0.25f;
constexpr float kBackpackOpenTime = 0.35f;
constexpr float kBackpackCloseTime = 0.4f;
constexpr float kJumpStagger = 0.1f;
constexpr float kJumpTime = 1.1f;
constexpr Vec3 kJumpOffset{0, 40, 0};
constexpr float kTextDelay = 0.5f;
constexpr float kTinyScale = 0.2f;
constexpr float kRestScale = 0.8f;
constexpr float kLandingScale = 0.5f;

constexpr float kPromptScale = 0.7f;
constexpr float kDepartureStagger = 0.2f;
constexpr float kFlightTime = 0.55f;
constexpr float kSnapTime = 0.03f;
constexpr float kArrivalPunch = 0.3f;
constexpr float kSnapPunch = 0.05f;
constexpr float kPunchTime = 0.25f;

constexpr float kQuick = 0.1f;
constexpr float kShort = 0.2f;

}  // namespace

Routine BackpackFliers::Present(Backpack backpack) {
  _links.clear();
  for (const auto& capsule : backpack) {
    if (CanDisplayUIFlier(*capsule)) _links.push_back(CreateFlier(*capsule, backpack));
  }
  const int count = static_cast<int>(_links.size());
  if (count == 0) co_return;
  for (int i = 0; i < count; ++i) _links[i].slot = SlotPosition(i, count);
  co_await SpawnBackpackContent();
  co_await TapToClaim();
}

Ref<Receiver> BackpackFliers::CounterOf(PERKS perk) const {
  switch (perk) {
    case PERKS::PERK_COINS:
      return _parts.counters.coins;
    case PERKS::PERK_GEMS:
      return _parts.counters.gems;
    case PERKS::PERK_LIFE:
      return _parts.counters.heart;
    default:
      return _parts.footer->CounterOf(perk);
  }
}

bool BackpackFliers::CanDisplayUIFlier(const PerkCapsule& capsule) const {
  const PERKS type = capsule.slot->getPerkType();
  return capsule.slot->getValue() > 0 && (IsMultiplier(type) || CounterOf(type));
}

// The last row stands on the middle points, and any others above it.
Vec3 BackpackFliers::SlotPosition(int index, int count) const {
  const int row = index / kFliersPerRow;
  const int lastRow = (count - 1) / kFliersPerRow;
  const auto tags = ScreenPoints::GetMiddlePointsSetup(std::min(count - row * kFliersPerRow, kFliersPerRow));
  const float rise = std::min(kRowHeight, kRowsSpan / static_cast<float>(std::max(lastRow, 1)));
  const float above = static_cast<float>(lastRow - row) - (lastRow > 0 ? 0.4f : 0);
  return PointAt(*_parts.points, tags.at(index % kFliersPerRow)).position() + kUp * rise * above;
}

BackpackFliers::CapsuleFlierLink BackpackFliers::CreateFlier(const PerkCapsule& capsule, const Backpack& backpack) {
  const PERKS type = capsule.slot->getPerkType();
  const bool negative = capsule.basePerk->isNegative;
  const int change = PerkRewardAmount(capsule, backpack);

  const auto flier = Instantiate(_parts.flier, node()).Get<FloatingUIObject>();
  flier->node().SetActive(false);
  flier->img_icon->picture = capsule.basePerk->_visual;
  flier->_text->SetText(fmt::format("{}{}", IsMultiplier(type) ? "x" : "+", negative ? 0 : change));
  flier->_text->color.a = 0;
  const auto particles = capsule.slot->isVipPerk() ? flier->_vip : negative ? flier->_negative : flier->_positive;
  particles->node().SetActive(true);
  return {.flier = flier, .counter = CounterOf(type), .change = change};
}

Routine BackpackFliers::SpawnBackpackContent() {
  The::Sounds().winScreenBackPackOpen.Play();
  _parts.footer->OpenBackpack();
  const float duration = kSpawnTime + kSpawnTimePerFlier * static_cast<float>(_links.size());
  float delay = kBackpackOpenTime;
  for (const CapsuleFlierLink& link : _links) {
    JumpOut(link, delay);
    delay += duration * kJumpStagger;
  }

  TapWait wait{.seconds = duration, .deafSeconds = kQuick};
  co_await wait.Run();
  _parts.footer->CloseBackpack();
  if (wait.tapped) {
    for (const CapsuleFlierLink& link : _links) tween::Complete(link.flier);
  }
  co_await Seconds(wait.tapped ? kQuick : kBackpackCloseTime);
}

void BackpackFliers::JumpOut(const CapsuleFlierLink& link, float delay) {
  const Ref<Node> flier = link.flier->node();
  flier->SetPosition(_parts.footer->BackpackPosition() + kJumpOffset);
  flier->SetLocalScale(kTinyScale);
  Sequence(link.flier)
      .InsertCallback(delay,
                      [this, flier] {
                        The::Sounds().winScreenItemFlyFrom.Play();
                        _parts.footer->PunchBackpack();
                        flier->SetActive(true);
                      })
      .Insert(delay, tween::Scale(*flier, kRestScale, kJumpTime).Ease(ease::OutBack{}))
      .Insert(delay, tween::Move(*flier, link.slot, kJumpTime).Ease(ease::OutBack{}))
      .Insert(delay + kTextDelay, tween::Fade(*link.flier->_text, 1, kShort));
}

Routine BackpackFliers::TapToClaim() {
  const Ref<CanvasGroup> prompt = _parts.tapToClaim;
  prompt->alpha = 0;
  prompt->node().SetLocalScale(kPromptScale);
  prompt->node().SetActive(true);
  tween::Fade(*prompt, 1, kQuick);
  tween::Scale(prompt->node(), 1, kShort).Ease(ease::OutBack{});

  TapWait claim;
  co_await claim.Run();
  tween::Kill(prompt);
  tween::Kill(prompt->node());
  tween::Fade(*prompt, 0, kQuick);
  tween::Scale(prompt->node(), kPromptScale, kShort).OnComplete(this, [prompt] { prompt->node().SetActive(false); });

  const int count = static_cast<int>(_links.size());
  for (int i = 0; i < count; ++i) FlyHome(i, kDepartureStagger * static_cast<float>(i));
  TapWait flight{.seconds = kDepartureStagger * static_cast<float>(count) + kFlightTime, .deafSeconds = kQuick};
  co_await flight.Run();
  if (!flight.tapped) co_return;

  for (CapsuleFlierLink& link : _links) {
    if (!link.flier || !link.counter) continue;
    tween::Kill(link.flier);
    tween::Move(link.flier->node(), link.counter->node().position(), kSnapTime).OnComplete(this, [this, &link] {
      Land(link, true);
    });
  }
  co_await Seconds(kShort);
}

void BackpackFliers::FlyHome(int index, float delay) {
  const CapsuleFlierLink& link = _links[index];
  const Ref<Node> flier = link.flier->node();
  tween::Complete(link.flier);
  if (!link.counter) {
    tween::Scale(*flier, 0, kShort).Ease(ease::InBack{}).OnComplete(this, [flier] { flier->Destroy(); });
    return;
  }
  tween::Fade(*link.flier->_text, 0, kQuick);
  Sequence(link.flier)
      .InsertCallback(delay, [] { The::Sounds().winScreenItemFlyTo.Play(); })
      .Insert(delay, tween::Scale(*flier, kLandingScale, kFlightTime).Ease(ease::OutCirc))
      .Insert(delay, tween::Move(*flier, link.counter->node().position(), kFlightTime).Ease(ease::InBack{}))
      .OnComplete(this, [this, index] { Land(_links[index], false); });
}

void BackpackFliers::Land(CapsuleFlierLink& link, bool snapped) {
  std::exchange(link.flier, nullptr)->node().Destroy();
  Receiver& counter = *link.counter;
  counter.Feedback();
  counter.Punch(snapped ? kSnapPunch : kArrivalPunch, kPunchTime);
  if (snapped) {
    counter.Show(SaturatedSum(counter.value(), link.change));
  } else {
    counter.CountResource(link.change, kShort);
  }
}

}  // namespace game
