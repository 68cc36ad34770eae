/*
 * Stands in for an advert network with a full-screen card that counts down for a few seconds and a
 * strip along the bottom as the banner. Both full-screen kinds run through the coroutine `Play`,
 * which holds `_isPlaying` from an accepted request to the end of the card, so two cards never
 * overlap. The close button only sets `_closedEarly`; the coroutine sees it, takes the card down
 * and posts the answer.
 */
#include "kit/adverts/house_adverts.hpp"

#include <fmt/format.h>

#include "engine/motion/tweens.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "kit/screens.hpp"

namespace kit {
namespace {

using namespace engine;

constexpr float kInterstitialSeconds = 2;
constexpr float kRewardedSeconds = 3;
constexpr Color kSky = Color::Hex(0x27408F);
constexpr Color kDusk = Color::Hex(0x6B34A8);
constexpr Color kTile = Color::Hex(0xFFF6E3);
constexpr Color kTileLip = Color::Hex(0xD9A55F);

void BuildHoppingTiles(Node& card) {
  constexpr Vec2 kSize{290, 290};
  constexpr float kSpacing = 330;
  constexpr float kHop = 60;
  constexpr float kHopSeconds = 0.45f;
  for (int i = 0; i < 3; ++i) {
    const Vec2 rest{static_cast<float>(i - 1) * kSpacing, 180};
    Node& tile = screens::Box(card, place::Centre(kSize, rest), kTileLip, 54);
    Node& face = screens::Box(tile, place::Centre(kSize, {0, 26}), kTile, 54);
    AddImage(face, "fruit", place::Centre(kSize * 0.72f), Picture("kit/fruit"));
    // Each tile starts a third of a hop after its left neighbour, at 0, 0.15 and 0.3 seconds, so
    // the three move as a wave.
    tween::MoveAnchored(tile, rest + Vec2(0, kHop), kHopSeconds)
        .Delay(static_cast<float>(i) * kHopSeconds / 3)
        .Loops(Tween::kForever, LoopStyle::Yoyo)
        .Unscaled();
  }
}

struct Card {
  Ref<Node> root;
  Ref<Text> countdown;
};

Card BuildCard(Action close) {
  Node& card = screens::ModalLayer("test_advert", kSky);
  card.GetInChildren<Image>()->bottomColor = kDusk;
  Node& mark = screens::Box(card, place::Inside(anchor::kTopLeft, {430, 100}, {50, 135}), screens::kNotice, 24);
  screens::Label(mark, "TEST ADVERT", place::Fill(), 52, screens::kInk);
  screens::PillButton(card, {"advert_close", "Close", kWhite, screens::kInk},
                      place::Inside(anchor::kTopRight, {280, 150}, {50, 110}), std::move(close));
  BuildHoppingTiles(card);
  screens::Label(card, "Tilebelt", place::Centre({1000, 220}, {0, -170}), 180, kWhite);
  screens::Label(card, "Three of a kind. One more level.", place::Centre({1100, 100}, {0, -340}), 64, kWhite);
  Node& footer = screens::Box(card, place::Inside(anchor::kBottom, {760, 140}, {0, 220}), kBlack.WithAlpha(0.35f), 70);
  return {card, screens::Label(footer, "", place::Fill(), 62, kWhite)};
}

}  // namespace

void HouseAdverts::ShowInterstitial(std::string placement) {
  // An interstitial has nobody to answer, but `Play` calls `completed` without testing it, so it
  // needs a function that does nothing.
  StartRoutine(Play(Kind::Interstitial, std::move(placement), [](bool) {}));
}

void HouseAdverts::ShowRewarded(std::string placement, std::function<void(bool)> completed) {
  StartRoutine(Play(Kind::Rewarded, std::move(placement), std::move(completed)));
}

Routine HouseAdverts::Play(Kind kind, std::string placement, std::function<void(bool)> completed) {
  // The posted function takes its own copy of `completed`: it runs later, when the coroutine's
  // frame, to which `answer` refers, may be gone.
  const auto answer = [&](bool watched) { Post(this, [completed, watched] { completed(watched); }); };
  // A request during another advert is refused, not queued. It must leave `_isPlaying` alone,
  // since the flag belongs to the advert that is running.
  if (_isPlaying || !_conditions.available) co_return answer(false);

  // Set before the first wait, so that a second request during the delay is refused too.
  _isPlaying = true;
  if (_conditions.delay > 0) co_await UnscaledSeconds(_conditions.delay);
  // Read after the delay through a reference, so a change of the conditions during the wait still
  // counts.
  if (_conditions.failing) {
    _isPlaying = false;
    co_return answer(false);
  }

  _closedEarly = false;
  const Card card = BuildCard([this] { _closedEarly = true; });
  // Raised once the card is up, so refused and failed requests are not reported as shown.
  shown(placement);
  // Unscaled time stands still in the background, so leaving the game does not count as watching.
  const double end = clocks::UnscaledTime() + (kind == Kind::Rewarded ? kRewardedSeconds : kInterstitialSeconds);
  while (!_closedEarly && clocks::UnscaledTime() < end) {
    // Rounded up: 2.4 seconds left reads as 3, and the last part of a second as 1.
    const auto secondsLeft = static_cast<int>(std::ceil(static_cast<float>(end - clocks::UnscaledTime())));
    card.countdown->SetText(
        fmt::format("{} in {}", kind == Kind::Rewarded ? "Reward" : "Back to the game", secondsLeft));
    co_await NextFrame();
  }
  card.root->Destroy();
  _isPlaying = false;
  answer(!_closedEarly);
}

void HouseAdverts::SetBannerVisible(bool visible) {
  // The strip is built when it is first shown. After that it is only switched on and off, and
  // hiding it before then does nothing.
  if (!_banner && visible) {
    _banner = screens::Layer("test_banner");
    Node& strip = AddImage(*_banner, "strip", place::BottomBand(56), {}, screens::kInk)->node();
    screens::Label(strip, "TEST ADVERT  ·  Tilebelt: one more level", place::Fill(), 36, kWhite);
  }
  if (_banner) _banner->SetActive(visible);
}

}  // namespace kit
