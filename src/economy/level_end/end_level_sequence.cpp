#include "economy/level_end/end_level_sequence.hpp"

#include <fmt/format.h>

#include "audio/the.hpp"
#include "economy/level_end/end_level_footer.hpp"
#include "economy/level_end/receiver.hpp"
#include "economy/level_end/tap_wait.hpp"
#include "economy/progression/progression_reward_bar_view.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "ui/effects/text_effects.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {
namespace {

constexpr float kStartDelay = 0.25f;
constexpr float kBannerTime = 0.25f;
constexpr float kCountersTime = 0.45f;
constexpr float kCountTime = 0.75f;
constexpr float kAdmireTime = 1.75f;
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
constexpr float kPairSpread = 0.56f;
// The banner returns, smaller, to stand over the bar.
constexpr float kEmblemScale = 0.85f;
constexpr Vec3 kEmblemOffset{0, -160, 0};
constexpr Vec3 kTitleDrop{0, 60, 0};

void ShrinkAway(Ref<Node> node, const Sequence& timeline) {
  timeline.Insert(0, tween::Scale(*node, 0, kPopTime).Ease(ease::InBack{})).InsertCallback(kPopTime, [node] {
    node->SetActive(false);
  });
}

void FadeIn(CanvasGroup& group) {
  group.alpha = 0;
  group.node().SetActive(true);
  tween::Fade(group, 1, kFadeTime);
}

}  // namespace

void EndLevelSequence::Play(const LevelRewards& rewards) {
  _rewards = rewards;
  The::Sounds().jingleWin.Play();
  The::Switcher().OnLevelWon();
  StartRoutine(Run());
}

void EndLevelSequence::Close() {
  _parts.taskNotificationDot->SetActive(false);
  _parts.progressionRewardBar->CloseBar();
}

void EndLevelSequence::OnDisable() {
  The::Switcher().PuzzleMusicStop();
  The::Switcher().PuzzleMusicStart();
}

Routine EndLevelSequence::Run() {
  co_await Seconds(kStartDelay);
  co_await ShowBanner();
  co_await ShowResources();
  co_await CountResources();
  co_await DockResourcesAndShowFooter();
  co_await _parts.fliers->Present(_rewards.perksCopy);
  co_await AdvanceProgression();
  ShowButtonsAndText();
}

Routine EndLevelSequence::ShowBanner() {
  The::Sounds().winScreenItemPop.Play();
  _parts.banner->SetActive(true);
  _parts.ribbon->SetActive(true);
  ThrowConfetti();
  co_await Seconds(kBannerTime);
}

Routine EndLevelSequence::ShowResources() {
  const auto place = [this](Receiver& counter, PointTag point) {
    counter.node().SetPosition(PointAt(*_parts.points, point).position());
    counter.node().SetLocalScale(0);
    counter.Show(0);
  };
  place(*_parts.counters.coins, PointTag::MIDDLE_LOWER_CENTER_LEFT);
  place(SecondCounter(), PointTag::MIDDLE_LOWER_CENTER_RIGHT);
  place(*_parts.counters.heart, PointTag::MIDDLE_LOWER_CENTER);
  for (Receiver* counter : {_parts.counters.coins.get(), &SecondCounter()}) {
    counter->node().SetActive(true);
    tween::Scale(counter->node(), kCountingScale, kPopTime).Ease(ease::OutBack{}).Delay(kStepGap);
  }
  co_await Seconds(kCountersTime);
}

Routine EndLevelSequence::CountResources() {
  Sounds& sounds = The::Sounds();
  _parts.counters.coins->CountResource(_rewards.StartValue(PERKS::PERK_COINS), kCountTime, &sounds.winScreenCoinCount);
  if (_rewards.level.isMaster) {
    SecondCounter().CountResource(_rewards.masterBonus, kCountTime, &sounds.winScreenCoinCount);
  } else {
    SecondCounter().CountResource(_rewards.StartValue(PERKS::PERK_GEMS), kCountTime, &sounds.winScreenGemCount);
  }
  co_await Seconds(kCountTime);

  for (Receiver* counter : {_parts.counters.coins.get(), &SecondCounter()}) {
    counter->Sparkle();
    counter->Punch(kCountedPunch, kFadeTime);
  }
  sounds.winScreenFinishCount.Play();
  co_await Seconds(kAdmireTime);
}

Routine EndLevelSequence::DockResourcesAndShowFooter() {
  _parts.rewardsText->SetActive(true);
  CommonAnimations::PopIn(*_parts.rewardsText, 0, kPopTime);

  const Sequence moves(this);
  const bool withHeart = Holds(_rewards.perksCopy, PERKS::PERK_LIFE);
  const auto point = [this, withHeart](PointTag tag) {
    return PointAt(*_parts.points, tag).position() * Vec3(withHeart ? 1 : kPairSpread, 1, 1);
  };
  Dock(*_parts.counters.coins, point(PointTag::UPPER_CENTER_LEFT), moves);
  Dock(SecondCounter(), point(PointTag::UPPER_CENTER_RIGHT), moves);
  if (_rewards.level.isMaster) _parts.counters.gems->node().SetPosition(point(PointTag::UPPER_CENTER_RIGHT));
  if (withHeart) {
    _parts.counters.heart->node().SetActive(true);
    Dock(*_parts.counters.heart, point(PointTag::UPPER_CENTER), moves);
    The::Sounds().winScreenHeartCount.Play();
  }
  ShrinkAway(_parts.banner, moves);
  ShrinkAway(_parts.ribbon, moves);
  _parts.footer->Show(_rewards);

  TapWait wait{.seconds = kFooterTime};
  co_await wait.Run();
  moves.Complete();
  _parts.footer->FinishMoving();
  co_await Seconds(kStepGap);
}

void EndLevelSequence::Dock(Receiver& counter, Vec3 point, const Sequence& moves) {
  moves.Insert(0, tween::Move(counter.node(), Axis::X, point.x, kDockTimeX).Ease(ease::InOutQuint))
      .Insert(0, tween::Move(counter.node(), Axis::Y, point.y, kDockTime).Ease(ease::InOutQuint))
      .Insert(0, tween::Scale(counter.node(), 1, kDockTime));
  The::Sounds().winScreenItemWhoosh1.Play();
}

Routine EndLevelSequence::AdvanceProgression() {
  _parts.banner->SetLocalPosition(_parts.banner->localPosition() + kEmblemOffset);
  _parts.banner->SetLocalScale(kEmblemScale);
  _parts.banner->SetActive(true);
  _parts.progressionRewardBar->SetProgressionReward(_rewards.progression);
  co_await _parts.progressionRewardBar->WaitForComplete();
}

void EndLevelSequence::ShowButtonsAndText() {
  _parts.footer->Hide();
  _parts.rewardsText->SetActive(false);

  Node& title = _parts.levelCompleteText->node();
  _parts.levelCompleteText->SetTextValue(fmt::format("Level {} Complete!", _rewards.level.number));
  FadeIn(*title.Get<CanvasGroup>());
  const Vec3 rest = title.localPosition();
  title.SetLocalPosition(rest + kTitleDrop);
  tween::MoveLocal(title, rest, kTitleTime).Ease(ease::OutBack{});

  FadeIn(*_parts.buttonsLayout);
  for (Node* button : _parts.buttonsLayout->node().children()) CommonAnimations::PlayButtonAppearance(*button, 0);
  ThrowConfetti();
}

void EndLevelSequence::ThrowConfetti() {
  The::Sounds().confetti.Play();
  _parts.confetti->SetActive(false);
  _parts.confetti->SetActive(true);
}

Receiver& EndLevelSequence::SecondCounter() const {
  return *(_rewards.level.isMaster ? _parts.counters.extraCoins : _parts.counters.gems);
}

}  // namespace game
