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
constexpr float kTextTime = 0.25f;
constexpr float kMoveTime = 0.45f;

namespace lose {
constexpr float kIconAt = 0.35f;
constexpr float kExpandAt = kIconAt + 0.4f;
constexpr float kTextAt = kIconAt + 0.65f;
constexpr float kBreakAt = kIconAt + 0.8f;
constexpr float kButtonsAt = kIconAt + 1;
constexpr Vec2 kClosedSize{250, 235};
}  // namespace lose

namespace save {
constexpr float kTextAt = 0.58f;
constexpr float kButtonsAt = 1;
constexpr float kIconScale = 0.4f;
constexpr Vec3 kIconOffset{0, -25, 0};
constexpr Vec3 kTextOffset{0, 10, 0};
}  // namespace save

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
  const auto& [container, icon, heartbreak, text, caption, buttons] = _parts;
  const bool costsHeart = Penalty::penaltySize < 0;
  text->SetText(Penalty::penaltyText);
  caption->SetText(costsHeart ? "You will lose a heart\nand this level's progress"
                              : "Hearts are unlimited for now,\nbut the level starts over");
  container->color.a = icon->color.a = text->color.a = 0;
  container->rect().SetSizeDelta(lose::kClosedSize);
  icon->node().SetLocalPosition({0, _iconPlace.y, 0});
  icon->node().SetLocalScale(0);
  heartbreak->SetActive(false);

  const Sequence timeline(this);
  timeline.Insert(lose::kIconAt, tween::Fade(*icon, 1, kFadeTime))
      .Insert(lose::kIconAt, tween::Scale(icon->node(), 1, kFadeTime).Ease(ease::OutBack{5}))
      .Insert(lose::kExpandAt, tween::Fade(*container, 1, kFadeTime))
      .Insert(lose::kExpandAt, tween::SizeDelta(container->node(), _containerSize, kMoveTime).Ease(ease::InOutQuad))
      .Insert(lose::kExpandAt, tween::MoveLocal(icon->node(), _iconPlace, kMoveTime).Ease(ease::InOutQuad))
      .Insert(lose::kTextAt, tween::Fade(*text, 1, kTextTime));
  if (costsHeart) timeline.InsertCallback(lose::kBreakAt, [this] { Break(); });
  HoldBack(buttons, timeline, lose::kButtonsAt);
}

void Panel_PuzzleQuit_LoseLife::OnDisable() { tween::Kill(this); }

void Panel_PuzzleQuit_LoseLife::Break() {
  _parts.icon->color.a = 0;
  _parts.heartbreak->SetActive(true);
}

void Panel_PuzzleQuit_PerkSaveLife::OnCreate() {
  _iconPlace = _parts.icon->node().localPosition();
  _textPlace = _parts.text->node().localPosition();
}

void Panel_PuzzleQuit_PerkSaveLife::OnEnable() {
  const auto& [icon, particles, text, buttons] = _parts;
  icon->alpha = text->color.a = 0;
  icon->node().SetLocalScale(save::kIconScale);
  icon->node().SetLocalPosition(_iconPlace + save::kIconOffset);
  text->node().SetLocalPosition(_textPlace + save::kTextOffset);
  particles->SetLocalScale(0);

  const Sequence timeline(this);
  timeline.Insert(0, tween::MoveLocal(icon->node(), _iconPlace, kMoveTime).Ease(ease::OutBack{10}))
      .Insert(0, tween::Scale(icon->node(), 1, kMoveTime).Ease(ease::OutBack{3}))
      .Insert(0, tween::Fade(*icon, 1, kFadeTime))
      .Insert(0, tween::Scale(*particles, 1, kMoveTime).Ease(ease::OutBack{5}))
      .Insert(save::kTextAt, tween::Fade(*text, 1, kTextTime))
      .Insert(save::kTextAt, tween::MoveLocal(text->node(), _textPlace, kTextTime));
  HoldBack(buttons, timeline, save::kButtonsAt);
}

void Panel_PuzzleQuit_PerkSaveLife::OnDisable() { tween::Kill(this); }

}  // namespace game
