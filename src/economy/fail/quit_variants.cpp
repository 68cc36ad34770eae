/*
 * Plays the two timed entrances of the quit dialog, one for a heart about to be lost and one for a
 * heart that is saved. In both, OnCreate records the laid-out places, OnEnable puts the parts into
 * their starting looks and queues one timeline, and OnDisable kills what is still running. The
 * places are read before an entrance moves anything, so showing a picture again ends in the same
 * layout. HoldBack adds the last step to both timelines, bringing in buttons that are invisible
 * and closed to touch until then.
 */
#include "economy/fail/quit_variants.hpp"

#include "economy/hearts/penalty.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/rect.hpp"
#include "engine/widgets/text.hpp"

namespace game {
namespace {

constexpr float kFadeTime = 0.15f;

// Each step's delay counts from the end of the initial one.
namespace lose {
constexpr float initial_delay = 0.35f;
constexpr float step_1_delay = 0;
constexpr float icon_fadein_duration = 0.15f;
constexpr float icon_scalein_duration = 0.15f;
constexpr float icon_appear_overshoot_amplitude = 5;
constexpr float step_2_delay = 0.4f;
constexpr float container_expand_duration = 0.45f;
constexpr float step_3_delay = 0.65f;
constexpr float text_appear_duration = 0.25f;
constexpr float step_4_delay = 1;
constexpr float step_5_delay = 0.8f;
constexpr Vec2 kClosedSize{250, 235};
}  // namespace lose

namespace save {
constexpr float step_1 = 0;
constexpr float icon_scale_duration = 0.45f;
constexpr float step_2 = 0.58f;
constexpr float text_fadein_duration = 0.25f;
constexpr float step_3 = 1;
constexpr float kIconScale = 0.4f;
constexpr Vec3 kIconOffset{0, -25, 0};
constexpr Vec3 kTextOffset{0, 10, 0};
}  // namespace save

// Touch comes back as the fade begins, not as it ends, so the buttons already respond while they
// appear.
void HoldBack(Ref<CanvasGroup> buttons, const Sequence& timeline, float until) {
  buttons->alpha = 0;
  buttons->blocksTouch = false;
  timeline.Insert(until, tween::Fade(*buttons, 1, kFadeTime)).InsertCallback(until, [buttons] {
    buttons->blocksTouch = true;
  });
}

}  // namespace

void Panel_PuzzleQuit_LoseLife::OnCreate() {
  _containerSize = _parts.container->rect().sizeDelta();
  _iconPlace = _parts.icon->node().localPosition();
}

void Panel_PuzzleQuit_LoseLife::OnEnable() {
  using namespace lose;
  const auto& [container, icon, heartbreak, text, caption, buttons] = _parts;
  // A negative size means a heart is taken; zero or more picks the unlimited wording and leaves
  // the heart whole. The penalty is read once per showing, so it has to be set before this
  // component is enabled.
  const bool costsHeart = Penalty::penaltySize < 0;
  text->SetText(Penalty::penaltyText);
  caption->SetText(costsHeart ? "You will lose a heart\nand this level's progress"
                              : "Hearts are unlimited for now,\nbut the level starts over");
  container->color.a = icon->color.a = text->color.a = 0;
  container->rect().SetSizeDelta(kClosedSize);
  // The icon starts at x zero with its final height, then slides sideways to its place while the
  // container widens.
  icon->node().SetLocalPosition({0, _iconPlace.y, 0});
  icon->node().SetLocalScale(0);
  heartbreak->SetActive(false);

  // In seconds from enabling: the icon appears at 0.35, the container grows from 0.75 to 1.2, and
  // the text fades in from 1.0 to 1.25.
  const float appear = initial_delay + step_1_delay;
  const float expand = initial_delay + step_2_delay;
  const Sequence timeline(this);
  timeline.Insert(appear, tween::Fade(*icon, 1, icon_fadein_duration))
      .Insert(appear,
              tween::Scale(icon->node(), 1, icon_scalein_duration).Ease(ease::OutBack{icon_appear_overshoot_amplitude}))
      .Insert(expand, tween::Fade(*container, 1, kFadeTime))
      .Insert(expand,
              tween::SizeDelta(container->node(), _containerSize, container_expand_duration).Ease(ease::InOutQuad))
      .Insert(expand, tween::MoveLocal(icon->node(), _iconPlace, container_expand_duration).Ease(ease::InOutQuad))
      .Insert(initial_delay + step_3_delay, tween::Fade(*text, 1, text_appear_duration));
  // Step 5 comes before step 4: the heart breaks at 1.15 seconds and the buttons follow at 1.35,
  // so the loss is seen before the player can press anything.
  if (costsHeart) timeline.InsertCallback(initial_delay + step_5_delay, [this] { Break(); });
  HoldBack(buttons, timeline, initial_delay + step_4_delay);
}

void Panel_PuzzleQuit_LoseLife::OnDisable() { tween::Kill(this); }

void Panel_PuzzleQuit_LoseLife::Break() {
  // Hiding by alpha rather than by deactivating lets the next OnEnable fade the same icon in
  // again.
  _parts.icon->color.a = 0;
  _parts.heartbreak->SetActive(true);
}

void Panel_PuzzleQuit_PerkSaveLife::OnCreate() {
  _iconPlace = _parts.icon->node().localPosition();
  _textPlace = _parts.text->node().localPosition();
}

void Panel_PuzzleQuit_PerkSaveLife::OnEnable() {
  using namespace save;
  const auto& [icon, particles, text, buttons] = _parts;
  icon->alpha = text->color.a = 0;
  icon->node().SetLocalScale(kIconScale);
  icon->node().SetLocalPosition(_iconPlace + kIconOffset);
  text->node().SetLocalPosition(_textPlace + kTextOffset);
  particles->SetLocalScale(0);

  // The icon and particles grow until 0.45 seconds, the text settles from 0.58 to 0.83, and the
  // buttons come at 1.
  const Sequence timeline(this);
  timeline.Insert(step_1, tween::MoveLocal(icon->node(), _iconPlace, icon_scale_duration).Ease(ease::OutBack{10}))
      .Insert(step_1, tween::Scale(icon->node(), 1, icon_scale_duration).Ease(ease::OutBack{3}))
      .Insert(step_1, tween::Fade(*icon, 1, kFadeTime))
      .Insert(step_1, tween::Scale(*particles, 1, icon_scale_duration).Ease(ease::OutBack{5}))
      .Insert(step_2, tween::Fade(*text, 1, text_fadein_duration))
      .Insert(step_2, tween::MoveLocal(text->node(), _textPlace, text_fadein_duration));
  HoldBack(buttons, timeline, step_3);
}

void Panel_PuzzleQuit_PerkSaveLife::OnDisable() { tween::Kill(this); }

}  // namespace game
