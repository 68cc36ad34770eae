/*
 * Plays the celebration as one routine: banner, counters counting up and docking, then, outside
 * tutorials, the footer and the backpack's fliers, and last the progression bar and the buttons.
 * Play stores a copy of the rewards, which the steps read over the following frames. Steps leave
 * nodes at the place, scale and visibility that later ones start from, so their order matters. A
 * tap shortens docking and the footer's entrance by completing their tweens, so the end state is
 * still reached.
 */
#include "economy/level_end/end_level_sequence.hpp"

#include <fmt/format.h>

#include "audio/the.hpp"
#include "economy/level_end/backpack_fliers.hpp"
#include "economy/level_end/end_level_footer.hpp"
#include "economy/level_end/receiver.hpp"
#include "economy/level_end/wait_for_tap.hpp"
#include "economy/progression/progression_reward_bar_view.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "ui/buttons/btn_controller.hpp"
#include "ui/effects/text_effects.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {
namespace {

constexpr float kStartDelay = 0.25f;
constexpr float kBannerTime = 0.25f;
constexpr float kCountersTime = 0.45f;
constexpr float kCountTime = 0.75f;
constexpr float kAdmireTime = 1.75f;
constexpr float kTutorialAdmireTime = 0.25f;
// The sideways part ends earlier, at 0.455 of 0.65 s, so a docking counter finishes on a vertical
// path.
constexpr float kDockTimeX = 0.455f;
constexpr float kDockTime = 0.65f;
constexpr float kFooterTime = 0.75f;
constexpr float kStepGap = 0.1f;
constexpr float kFadeTime = 0.1f;
constexpr float kPopTime = 0.2f;
constexpr float kTitleTime = 0.4f;

// The counters are larger while they have the middle of the screen.
constexpr float kCountingScale = 1.25f;
constexpr float kCountedPunch = 0.15f;
// With no heart between them, the two counters dock closer together.
constexpr float kPairSpread = 0.54f;
// The banner returns, smaller, to stand over the bar.
constexpr float kEmblemScale = 0.85f;
constexpr Vec3 kEmblemOffset{0, -160, 0};
constexpr Vec3 kTitleDrop{0, 60, 0};
constexpr Vec3 kTutorialButtonsOffset{0, -75, 0};

// Leaves the node inactive and at scale 0, so whoever shows it again has to set its scale, as
// chestStateAdvance does. The node is captured by value since the callback runs after this call
// returns.
void ShrinkAway(Ref<Node> node, const Sequence& timeline) {
  timeline.Insert(0, tween::Scale(*node, 0, kPopTime).Ease(ease::InBack{})).InsertCallback(kPopTime, [node] {
    node->SetActive(false);
  });
}

void FadeIn(CanvasGroup& group) {
  // Transparent before it becomes active, so that it does not flash at full strength.
  group.alpha = 0;
  group.node().SetActive(true);
  tween::Fade(group, 1, kFadeTime);
}

}  // namespace

void EndLevelSequence::Play(const LevelRewards& rewards) {
  _rewards = rewards;
  The::Sounds().jingleWin.Play();
  The::Switcher().OnLevelWon();
  InitClosingOfProgressionBar();
  StartRoutine(Run());
}

// Both buttons run the progression bar's CloseBar; this class only hands the press over and does
// not leave the level itself.
void EndLevelSequence::InitClosingOfProgressionBar() {
  for (const Ref<Btn_Controller>& button : {_parts.btn_next, _parts.btn_home}) {
    button->action.Bind(_parts.progressionRewardBar, &ProgressionRewardBarView::CloseBar);
  }
}

void EndLevelSequence::Close() {
  _parts.taskNotificationDot->SetActive(false);
  if (_rewards.level.isTutorial) ShrinkAway(_parts.animationObject, Sequence(this));
}

void EndLevelSequence::OnDisable() {
  The::Switcher().PuzzleMusicStop();
  The::Switcher().PuzzleMusicStart();
}

Routine EndLevelSequence::Run() {
  co_await Seconds(kStartDelay);
  co_await animation_show();
  co_await resources_show();
  co_await resource_count();
  if (_rewards.level.isTutorial) {
    co_await resource_dock();
    co_await chestStateAdvance();
    showbuttons_tutorial();
    co_return;
  }

  // Not awaited, so the docking and the footer's entrance overlap. Untapped, docking takes 0.65 +
  // 0.1 s and the footer step 0.75 + 0.1 s, so the counters are in place before the fliers start.
  StartRoutine(resource_dock());
  co_await puzzle_actions_show();
  if (_parts.fliers->CreateFliers(_rewards.perksCopy)) {
    co_await _parts.fliers->spawn_backpack_content();
    co_await _parts.fliers->tap_to_claim();
  }
  co_await chestStateAdvance();
  showbuttons_and_text();
}

Routine EndLevelSequence::animation_show() {
  The::Sounds().winScreenItemPop.Play();
  _parts.animationObject->SetActive(true);
  _parts.ribbonObject->SetActive(true);
  ThrowConfetti();
  co_await Seconds(kBannerTime);
}

Routine EndLevelSequence::resources_show() {
  const auto place = [this](Receiver& counter, PointTag point) {
    counter.node().SetPosition(PointAt(*_parts.screenPoints, point).position());
    counter.node().SetLocalScale(0);
    counter.Show(0);
  };
  place(*_parts.counters.object_coins, PointTag::MIDDLE_LOWER_CENTER_LEFT);
  place(SecondCounter(), PointTag::MIDDLE_LOWER_CENTER_RIGHT);
  // The heart is only placed here, inactive and at scale 0; resource_dock shows it if the backpack
  // holds a life.
  place(*_parts.counters.object_heart, PointTag::MIDDLE_LOWER_CENTER);
  for (Receiver* counter : {_parts.counters.object_coins.get(), &SecondCounter()}) {
    counter->node().SetActive(true);
    tween::Scale(counter->node(), kCountingScale, kPopTime).Ease(ease::OutBack{}).Delay(kStepGap);
  }
  // Covers the 0.1 s delay and the 0.2 s pop, so counting starts on counters at full size.
  co_await Seconds(kCountersTime);
}

Routine EndLevelSequence::resource_count() {
  Sounds& sounds = The::Sounds();
  // Only the level's own coins are counted here; those from perks are added when their fliers
  // land.
  _parts.counters.object_coins->CountResource(_rewards.StartValue(PERKS::PERK_COINS), kCountTime,
                                              &sounds.winScreenCoinCount);
  if (_rewards.level.isMaster) {
    // A master level has no level gems, so its bonus coins take the second counter, with the coin
    // sound.
    SecondCounter().CountResource(_rewards.masterBonus, kCountTime, &sounds.winScreenCoinCount);
  } else {
    SecondCounter().CountResource(_rewards.StartValue(PERKS::PERK_GEMS), kCountTime, &sounds.winScreenGemCount);
  }
  co_await Seconds(kCountTime);

  for (Receiver* counter : {_parts.counters.object_coins.get(), &SecondCounter()}) {
    counter->Sparkle();
    counter->Punch(kCountedPunch, kFadeTime);
  }
  sounds.winScreenFinishCount.Play();
  co_await Seconds(_rewards.level.isTutorial ? kTutorialAdmireTime : kAdmireTime);
}

Routine EndLevelSequence::resource_dock() {
  _parts.rewardsText->SetActive(true);
  CommonAnimations::PopIn(*_parts.rewardsText, 0, kPopTime);

  const Sequence moves(this);
  const bool withHeart = Holds(_rewards.perksCopy, PERKS::PERK_LIFE);
  if (withHeart) {
    _parts.counters.object_heart->node().SetActive(true);
    Dock(*_parts.counters.object_heart, PointTag::UPPER_CENTER, moves);
    The::Sounds().winScreenHeartCount.Play();
  } else {
    for (const PointTag side : {PointTag::UPPER_CENTER_LEFT, PointTag::UPPER_CENTER_RIGHT}) {
      Node& point = PointAt(*_parts.screenPoints, side);
      // Moves the points themselves, so later lookups match the docked counters; this has to
      // happen before Dock reads them. A point at local x 300 ends at 162.
      point.SetLocalPosition(point.localPosition() * Vec3(kPairSpread, 1, 1));
    }
  }
  Dock(*_parts.counters.object_coins, PointTag::UPPER_CENTER_LEFT, moves);
  Dock(SecondCounter(), PointTag::UPPER_CENTER_RIGHT, moves);
  ShrinkAway(_parts.animationObject, moves);
  ShrinkAway(_parts.ribbonObject, moves);

  WaitForTap wait{.seconds = kDockTime};
  co_await wait.Run();
  // After a tap the counters jump to their docks; untapped, the 0.65 s wait has already covered
  // the longest tween.
  moves.Complete();
  co_await Seconds(kStepGap);
}

void EndLevelSequence::Dock(Receiver& counter, PointTag point, const Sequence& moves) {
  const Vec3 to = PointAt(*_parts.screenPoints, point).position();
  moves.Insert(0, tween::Move(counter.node(), Axis::X, to.x, kDockTimeX).Ease(ease::InOutQuint))
      .Insert(0, tween::Move(counter.node(), Axis::Y, to.y, kDockTime).Ease(ease::InOutQuint))
      .Insert(0, tween::Scale(counter.node(), 1, kDockTime));
  The::Sounds().winScreenItemWhoosh1.Play();
}

Routine EndLevelSequence::puzzle_actions_show() {
  _parts.footer->Show(_rewards);
  WaitForTap wait{.seconds = kFooterTime};
  co_await wait.Run();
  // The fliers read the backpack's position next, so the footer must be at rest even when a tap
  // cut the wait short.
  _parts.footer->FinishMoving();
  co_await Seconds(kStepGap);
}

Routine EndLevelSequence::chestStateAdvance() {
  // The trophy was shrunk to nothing while docking, so its scale and visibility are both set
  // again; the ribbon stays hidden.
  _parts.animationObject->SetLocalPosition(_parts.animationObject->localPosition() + kEmblemOffset);
  _parts.animationObject->SetLocalScale(kEmblemScale);
  _parts.animationObject->SetActive(true);
  _parts.progressionRewardBar->SetProgressionReward(_rewards.progression);
  co_await _parts.progressionRewardBar->WaitForComplete();
}

void EndLevelSequence::showbuttons_and_text() {
  _parts.footer->Hide();
  _parts.rewardsText->SetActive(false);

  Node& title = _parts.levelCompleteText->node();
  _parts.levelCompleteText->SetTextValue(fmt::format("Level {} Complete!", _rewards.level.number));
  FadeIn(*title.Get<CanvasGroup>());
  // The current position is the resting place: the title is put 60 units off it and eases back.
  const Vec3 rest = title.localPosition();
  title.SetLocalPosition(rest + kTitleDrop);
  tween::MoveLocal(title, rest, kTitleTime).Ease(ease::OutBack{});
  ShowButtons();
}

void EndLevelSequence::showbuttons_tutorial() {
  Node& row = _parts.buttonsLayout->node();
  row.SetLocalPosition(row.localPosition() + kTutorialButtonsOffset);
  ShowButtons();
}

void EndLevelSequence::ShowButtons() {
  FadeIn(*_parts.buttonsLayout);
  for (Node* button : _parts.buttonsLayout->node().children()) CommonAnimations::PlayButtonAppearance(*button, 0);
  ThrowConfetti();
}

void EndLevelSequence::ThrowConfetti() {
  The::Sounds().confetti.Play();
  // Confetti is thrown with the banner and again with the buttons, and a node that is still active
  // has to go off first for the effect to restart.
  _parts.confetti->SetActive(false);
  _parts.confetti->SetActive(true);
}

Receiver& EndLevelSequence::SecondCounter() const {
  return *(_rewards.level.isMaster ? _parts.counters.object_coins_extra : _parts.counters.object_gems);
}

}  // namespace game
