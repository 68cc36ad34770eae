/*
 * Shows the stage bar over a perk pick, with an entrance, a pulse on the coming stage and a button
 * to skip it. Mark prepares the points and button while the bar is hidden, and Display then brings
 * it in, so they are called in that order. The pending entrance and the pending pulse share one
 * handle, which lets Hide cancel whichever is waiting.
 */
#include "level/stage_bar/staginator.hpp"

#include "core/game.hpp"
#include "economy/wallet/resource_type.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/clock.hpp"
#include "engine/widgets/pointer.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "perks/catalogue/i_perks_core.hpp"
#include "ui/buttons/button_type.hpp"
#include "ui/panels/overlay.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

// Longer than the drop of 0.45, so the callback finds the bar at rest.
constexpr float kDisplayCallbackDelay = 0.6f;
constexpr Vec3 kEntryRise{0, 20, 0};
constexpr float kDropTime = 0.45f;
constexpr float kEntryScale = 0.8f;
constexpr float kGrowTime = 0.07f;
constexpr float kPulseDelay = 0.3f;
constexpr float kPulseTime = 0.3f;
constexpr Vec3 kPulse{0.25f};

}  // namespace

void Staginator::OnCreate() {
  // Kept once, so that each entrance ends at the same place even if an earlier one was cut short.
  _restPosition = node().localPosition();
  Game::Instance()->PerksCore().PerkSelected.Add(this, &Staginator::HideSkipStageButtons);
  Hide();
}

void Staginator::Mark(int current, int max) {
  Hide();
  HideSkipStageButtons();
  const StageTrack& track = _parts.track;
  track.Arrange(current, max);
  for (int i = 0; i < std::ssize(track.points); ++i) {
    track.points[i]->picture = Picture(i < current ? "level/point_complete" : "level/point_empty");
  }

  _pointToPulse.reset();
  // With 3 stages, `current` 3 means that all are complete: nothing is left to pulse or skip. This
  // also keeps `current` within the points and buttons indexed below.
  if (current >= std::min<int>(max, std::ssize(track.points))) return;
  _pointToPulse = current;
  // The last stage is never offered for skipping.
  if (current == max - 1 || !_skipStageViewModel || !_skipStageViewModel->ShowButton()) return;
  const auto& [button, priceLabel] = _parts.skipButtons[current];
  priceLabel->SetText(std::to_string(_skipStageViewModel->GetSkipPrice()));
  button->SetActive(true);
  // Only the x follows the point, so this has to come after Arrange has placed it.
  button->SetPosition({track.points[current]->node().position().x, button->position().y, 0});
}

void Staginator::Display(float startDelay, Action callback) {
  _entrance.Kill();
  if (startDelay > 0) {
    _entrance = After(startDelay, [this] { Enter(); });
  } else {
    Enter();
  }
  // Runs on its own timer, outside `_entrance`, so Hide does not cancel it. A start delay of 0.5
  // puts it at 1.1.
  if (callback) After(kDisplayCallbackDelay + startDelay, std::move(callback));
}

void Staginator::Enter() {
  CanvasToggle(true);
  Overlay::OPEN(OverlayType::DEFAULT);
  node().SetLocalPosition(_restPosition + kEntryRise);
  tween::MoveLocal(node(), _restPosition, kDropTime).Ease(ease::OutBack{});

  Node& content = _parts.group->node();
  content.SetLocalScale(kEntryScale);
  tween::Scale(content, 1, kGrowTime).Ease(ease::OutBack{}).OnComplete(this, [this] {
    // Taking the point out lets it pulse once for each Mark; a second Display alone brings the bar
    // in without a pulse.
    if (const auto point = std::exchange(_pointToPulse, std::nullopt)) {
      _entrance = After(kPulseDelay, [this, index = *point] { PulsePoint(index); });
    }
  });
}

void Staginator::PulsePoint(int index) {
  Image& point = *_parts.track.points[index];
  point.picture = Picture("level/point_current");
  // The marker is a child of the same row as the points, so their local positions can be copied
  // directly.
  _parts.marker->SetLocalPosition(point.node().localPosition());
  _parts.marker->SetActive(true);
  for (Node* pulsing : {&point.node(), _parts.marker.get()}) {
    // Ends a punch still under way, so that the new one does not start from a distorted scale.
    tween::Complete(pulsing);
    tween::PunchScale(*pulsing, kPulse, kPulseTime, 0);
  }
}

void Staginator::Hide() {
  _entrance.Kill();
  CanvasToggle(false);
  _parts.marker->SetActive(false);
}

void Staginator::SetActive(bool active) { _parts.group->node().SetActive(active); }

void Staginator::CanvasToggle(bool value) {
  // All three change together: a group that is merely transparent could still take touches.
  _parts.group->alpha = value ? 1 : 0;
  _parts.group->interactable = value;
  _parts.group->blocksTouch = value;
}

void Staginator::HideSkipStageButtons() {
  for (const SkipStageButton& skip : _parts.skipButtons) skip.button->SetActive(false);
}

bool Staginator::IsSkippable() const { return _skipStageViewModel && clocks::Time() >= _skippableAfter; }

void Staginator::OnSkipButtonClicked() {
  // Asked again here, although the button's TapCondition asks the same.
  if (!IsSkippable()) return;
  // The next stage's button comes up partly under the same finger: a double tap must not buy both.
  _skippableAfter = clocks::Time() + kDropTime;
  GameAnalytics::TrackButtonClick(ButtonType::SKIP_STAGE);
  _skipStageViewModel->SkipStage();
}

Ref<Staginator> BuildStageBar(Node& canvas) {
  constexpr float kHeight = 480;
  constexpr float kMarkerSize = 104;
  constexpr Vec2 kSkipSize{380, 120};
  constexpr float kSkipDrop = 372;

  Node& root = AddRect(canvas, "stage_bar", place::TopBand(kHeight));
  Node& content = AddRect(root, "content");
  Staginator::Parts parts{.group = content.Add<CanvasGroup>(), .track = BuildStageTrack(content)};
  parts.marker = theme::Icon(*parts.track.row, "level/point_marker", kMarkerSize)->node();

  std::vector<theme::ButtonView> skips;
  // One button for each point, in the same order, because Mark uses one index for both.
  for (int i = 0; i < StageTrack::kMaxPoints; ++i) {
    const auto& skip =
        skips.emplace_back(theme::PriceButton(content, "Skip", ResourceType::Coin,
                                              {.name = "skip_stage",
                                               .tone = theme::Tone::Green,
                                               .place = place::On(anchor::kTop, kSkipSize, {0, -kSkipDrop}),
                                               .behaviour = theme::Behaviour::Plain}));
    parts.skipButtons.push_back({skip.root, skip.price});
  }

  // `parts` is moved into the bar, so the presses are wired through `skips`, and only now that
  // there is a bar to receive them.
  const auto bar = root.Add<Staginator>(std::move(parts));
  for (const theme::ButtonView& skip : skips) {
    skip.OnPress(bar, &Staginator::OnSkipButtonClicked);
    // The bar is tested first because the button may ask after it is gone.
    skip.root->Add<TapCondition>([bar] { return bar && bar->IsSkippable(); });
  }
  return bar;
}

}  // namespace game
