/*
 * Turns the backpack's perks into fliers in three steps that must run in order: CreateFliers
 * builds the links and their slots, spawn_backpack_content throws them out of the footer's
 * backpack, and tap_to_claim sends them to their counters. The steps share _links, and flight
 * callbacks hold references into it, so it must not change while fliers are in the air. A link
 * with a counter whose _flier is null has landed, which keeps a hurried finish from counting a
 * reward twice.
 */
#include "economy/level_end/backpack_fliers.hpp"

#include <fmt/format.h>

#include "audio/the.hpp"
#include "economy/level_end/end_level_footer.hpp"
#include "economy/level_end/receiver.hpp"
#include "economy/level_end/wait_for_tap.hpp"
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
// With several rows the lowest sinks by this share of a row.
constexpr float kRowsDrop = 0.4f;

// The spawn step lasts 0.8 s plus 0.25 s per flier, and each jump starts a tenth of that after the
// one before. Four fliers give 1.8 s, with jumps starting at 0.35, 0.53, 0.71 and 0.89 s.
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

bool BackpackFliers::CreateFliers(const Backpack& backpack) {
  _links.clear();
  for (const auto& capsule : backpack) {
    const auto row = std::ranges::find(_parts.table, capsule->slot->getPerkType(), &CapsuleFlierPoints::_perk);
    if (row == _parts.table.end() || capsule->slot->getValue() <= 0 || !CanDisplayUIFlier(*capsule)) continue;
    const int change = PerkRewardAmount(*capsule, backpack);
    _links.push_back({._flier = CreateFlier(*capsule, change), ._row = *row, ._change = change});
  }
  const int count = static_cast<int>(_links.size());
  // Slots depend on the final count, which is known only after the filtering above.
  for (int i = 0; i < count; ++i) _links[i]._slot = SlotPosition(i, count);
  return count > 0;
}

bool BackpackFliers::CanDisplayUIFlier(const PerkCapsule& capsule) {
  return !EndLevelFooter::IsLockedBooster(capsule.basePerk->type);
}

// The last row stands on the middle points, and any others above it.
Vec3 BackpackFliers::SlotPosition(int index, int count) const {
  // A short last row asks for the points of its own size: with five fliers, index 4 is the second
  // of two in row 1.
  const int row = index / kFliersPerRow;
  const int lastRow = (count - 1) / kFliersPerRow;
  const auto tags = ScreenPoints::GetMiddlePointsSetup(std::min(count - row * kFliersPerRow, kFliersPerRow));
  // Five fliers make two rows: rise is min(340, 380) = 340, so the upper row stands 0.6 * 340 =
  // 204 above the middle points and the lower one 136 below. With seven, rise drops to 190 and the
  // rows stand at 304, 114 and -76.
  const float rise = std::min(kRowHeight, kRowsSpan / static_cast<float>(std::max(lastRow, 1)));
  const float above = static_cast<float>(lastRow - row) - (lastRow > 0 ? kRowsDrop : 0);
  return PointAt(*_parts.screenPoints, tags.at(index % kFliersPerRow)).position() + kUp * rise * above;
}

Ref<FloatingUIObject> BackpackFliers::CreateFlier(const PerkCapsule& capsule, int change) {
  const PERKS type = capsule.slot->getPerkType();
  const bool negative = capsule.basePerk->isNegative;

  const auto flier = Instantiate(_parts.floatingUIObject, node()).Get<FloatingUIObject>();
  // Stays hidden until its jump begins, when the callback in JumpOut shows it.
  flier->node().SetActive(false);
  flier->img_icon->picture = capsule.basePerk->_visual;
  flier->_text->SetText(fmt::format("{}{}", IsMultiplier(type) ? "x" : "+", negative ? 0 : change));
  flier->_text->color.a = 0;
  const auto particles = capsule.slot->isVipPerk() ? flier->_vip : negative ? flier->_negative : flier->_positive;
  particles->node().SetActive(true);
  return flier;
}

Routine BackpackFliers::spawn_backpack_content() {
  The::Sounds().winScreenBackPackOpen.Play();
  _parts.footer->OpenBackpack();
  const float duration = kSpawnTime + kSpawnTimePerFlier * static_cast<float>(_links.size());
  float delay = kBackpackOpenTime;
  for (const CapsuleFlierLink& link : _links) {
    JumpOut(link, delay);
    delay += duration * kJumpStagger;
  }

  WaitForTap wait{.seconds = duration, .deafSeconds = kQuick};
  co_await wait.Run();
  _parts.footer->CloseBackpack();
  if (wait.tapped) {
    for (const CapsuleFlierLink& link : _links) tween::Complete(link._flier);
  }
  co_await Seconds(wait.tapped ? kQuick : kBackpackCloseTime);
}

// Each flier runs its own timeline, so `delay` counts from the start of the spawn, not from the
// flier before. The node is captured by value because the callback runs after this call returns.
void BackpackFliers::JumpOut(const CapsuleFlierLink& link, float delay) {
  const Ref<Node> flier = link._flier->node();
  flier->SetPosition(_parts.footer->BackpackPosition() + kJumpOffset);
  flier->SetLocalScale(kTinyScale);
  Sequence(link._flier)
      .InsertCallback(delay,
                      [this, flier] {
                        The::Sounds().winScreenItemFlyFrom.Play();
                        _parts.footer->PunchBackpack();
                        flier->SetActive(true);
                      })
      .Insert(delay, tween::Scale(*flier, kRestScale, kJumpTime).Ease(ease::OutBack{}))
      .Insert(delay, tween::Move(*flier, link._slot, kJumpTime).Ease(ease::OutBack{}))
      .Insert(delay + kTextDelay, tween::Fade(*link._flier->_text, 1, kShort));
}

Routine BackpackFliers::tap_to_claim() {
  const Ref<CanvasGroup> prompt = _parts.tapToClaim;
  prompt->alpha = 0;
  prompt->node().SetLocalScale(kPromptScale);
  prompt->node().SetActive(true);
  tween::Fade(*prompt, 1, kQuick);
  tween::Scale(prompt->node(), 1, kShort).Ease(ease::OutBack{});

  WaitForTap claim;
  co_await claim.Run();
  // After a quick tap the prompt may still be fading in; those tweens go first, or they would
  // fight the ones that hide it.
  tween::Kill(prompt);
  tween::Kill(prompt->node());
  tween::Fade(*prompt, 0, kQuick);
  tween::Scale(prompt->node(), kPromptScale, kShort).OnComplete(this, [prompt] { prompt->node().SetActive(false); });

  const int count = static_cast<int>(_links.size());
  for (int i = 0; i < count; ++i) FlyHome(_links[i], kDepartureStagger * static_cast<float>(i));
  // Covers the last flight with 0.2 s to spare: three fliers leave at 0, 0.2 and 0.4 s, the last
  // lands at 0.95 s and the wait ends at 1.15 s.
  WaitForTap flight{.seconds = kDepartureStagger * static_cast<float>(count) + kFlightTime, .deafSeconds = kQuick};
  co_await flight.Run();
  if (!flight.tapped) co_return;

  for (CapsuleFlierLink& link : _links) Snap(link);
  co_await Seconds(kShort);
}

Vec3 BackpackFliers::Destination(const CapsuleFlierPoints& row) const {
  return _parts.footer->GetElementTransformPostion(row._perk, PointAt(*_parts.screenPoints, row._tag))->position();
}

void BackpackFliers::FlyHome(CapsuleFlierLink& link, float delay) {
  const Ref<Node> flier = link._flier->node();
  // A jump still running would pull the flier towards its slot, so it is finished before the
  // flight starts.
  tween::Complete(link._flier);
  // Without a counter there is nothing to land on, so the flier shrinks away at once and ignores
  // its stagger.
  if (!link._row._receiver) {
    tween::Scale(*flier, 0, kShort).Ease(ease::InBack{}).OnComplete(this, [flier] { flier->Destroy(); });
    return;
  }
  tween::Fade(*link._flier->_text, 0, kQuick);
  Sequence(link._flier)
      .InsertCallback(delay, [] { The::Sounds().winScreenItemFlyTo.Play(); })
      .Insert(delay, tween::Scale(*flier, kLandingScale, kFlightTime).Ease(ease::OutCirc))
      .Insert(delay, tween::Move(*flier, Destination(link._row), kFlightTime).Ease(ease::InBack{}))
      .OnComplete(this, [this, &link] { Land(link, false); });
}

void BackpackFliers::Snap(CapsuleFlierLink& link) {
  const Ref<Receiver> counter = link._row._receiver;
  if (!counter) return;
  // Comes before the landed check because the counter may still be counting up for a flier that
  // has already arrived.
  counter->Show(counter->value());
  if (!link._flier) return;
  The::Sounds().winScreenItemFlyTo.Play();
  // Killed rather than completed: the flight's own completion would call Land and clear _flier,
  // which is used just below.
  tween::Kill(link._flier);
  Node& flier = link._flier->node();
  tween::Scale(flier, kLandingScale, kSnapTime);
  tween::Move(flier, Destination(link._row), kSnapTime).OnComplete(this, [this, &link] { Land(link, true); });
}

void BackpackFliers::Land(CapsuleFlierLink& link, bool snapped) {
  // Clearing the reference marks the link as landed for Snap.
  std::exchange(link._flier, nullptr)->node().Destroy();
  Receiver& counter = *link._row._receiver;
  counter.Feedback();
  counter.Punch(snapped ? kSnapPunch : kArrivalPunch, kPunchTime);
  if (snapped) {
    counter.Show(SaturatedSum(counter.value(), link._change));
  } else {
    counter.CountResource(link._change, kShort);
  }
}

}  // namespace game
