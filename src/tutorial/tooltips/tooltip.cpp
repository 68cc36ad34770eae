/*
 * Places a bubble beside a target, pops it out and takes it down again. StartTooltip clears the
 * previous bubble, lets PlaceBubble choose a side and a travel that keep the box on the screen,
 * and hands both to PointArrow so that the arrow still meets the target. StopTooltip is the common
 * way out for the countdown, the catching button and a new start, so it ends whatever timer or
 * tween is running.
 */
#include "tutorial/tooltips/tooltip.hpp"

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "core/text/localization.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/input.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/pointer.hpp"
#include "engine/widgets/text.hpp"

namespace game {
namespace {

constexpr float kPopTime = 0.25f;
constexpr float kStartScale = 0.6f;
constexpr float kFadeTime = 0.5f;
constexpr float kScreenMargin = 24;
// How near a corner the arrow may come, and how far outside the box its centre lies.
constexpr float kArrowInset = 46;
constexpr float kArrowReach = 16;
constexpr Vec2 kTextPadding{16, 4};

Vec2 Heading(Direction direction) {
  switch (direction) {
    case Direction::Down:
      return {0, -1};
    case Direction::Right:
      return {1, 0};
    case Direction::Left:
      return {-1, 0};
    default:
      return {0, 1};
  }
}

// Where the centre of a box of this size may lie.
Box2 RoomFor(Vec2 size) {
  const Box2 safe = screen::SafeArea();
  // Grown by a negative amount shrinks: a box of 320 by 96 takes 160 + 24 off the left and right
  // and 48 + 24 off the top and bottom.
  return Box2{PixelToCanvas(safe.min), PixelToCanvas(safe.max)}.Grown(-size / 2.0f - kScreenMargin);
}

struct Placement {
  Direction direction;
  // From the target to the centre of the box.
  Vec2 travel;
};

// Tries the wanted side, then below, then above, and keeps the last if none has room. For a 320 by
// 96 box wanted on the right at distance 330 the gap is 330 - 160 = 170; below, the centre comes
// in to 330 - 160 + 48 = 218, which leaves 170 again.
Placement PlaceBubble(Vec2 target, Vec2 size, float distance, Direction wanted, Allignment allignment) {
  const Box2 room = RoomFor(size);
  const auto reach = [size](Direction direction) { return glm::dot(glm::abs(Heading(direction)), size / 2.0f); };
  const float side = allignment == Allignment::LEFT ? 1 : allignment == Allignment::RIGHT ? -1 : 0;

  Placement placement{};
  for (const Direction direction : {wanted, Direction::Down, Direction::Up}) {
    const Vec2 heading = Heading(direction);
    // Whichever way it goes, the gap between the target and the box stays the same.
    Vec2 centre = target + heading * (distance - reach(wanted) + reach(direction));
    if (heading.x == 0) centre.x += side * (size.x / 2 - kArrowInset);
    const Vec2 held = glm::clamp(centre, room.min, room.max);
    placement = {direction, held - target};
    // Being pushed back along the heading by up to 24 is accepted. Sideways pushes don't count,
    // since the arrow slides along the edge to make up for them.
    if (glm::dot(centre - held, heading) <= kScreenMargin) break;
  }
  return placement;
}

// The least width that takes no more lines, so that the lines come out about equally long.
float BalancedWidth(const Text& text, Vec2 room) {
  constexpr float kStep = 8;
  const TextLayout full = LayOutText(text.text(), text.style(), room);
  const auto fits = [&](float width) {
    const TextLayout narrow = LayOutText(text.text(), text.style(), {width, room.y});
    return !narrow.overflows && narrow.fontSize == full.fontSize && narrow.extent.y <= full.extent.y;
  };
  // A text that overflows even the full room passes at no narrower width, so it keeps the full
  // one.
  float width = room.x;
  while (width > kStep && fits(width - kStep)) width -= kStep;
  return width;
}

}  // namespace

void Tooltip::OnCreate() {
  _parts.closeButton->node().SetActive(false);
  _parts.closeButton->clicked.Add(this, [this] { StopTooltip(kFadeTime); });
}

void Tooltip::StartTooltip(const TooltipTextParameters& text, const TooltipParameters& tip, const Node& target,
                           Direction direction, Allignment allignment, bool hideOnTapOutside) {
  // Also ends the old countdown, which would otherwise close the new bubble early.
  StopTooltip(0);
  The::Sounds().tooltipAppear.Play();

  const Vec2 size{tip.containerWidth, tip.containerHeight};
  const Vec2 origin = target.position();
  const auto [side, travel] = PlaceBubble(origin, size, tip.popupDistance, direction, allignment);

  node().SetPosition({origin, 0});
  Node& box = *_parts.container;
  RectOf(box).SetSize(size);
  box.Get<CanvasGroup>()->alpha = 1;
  box.SetLocalScale(kStartScale);
  box.SetLocalPosition({Heading(side).x * size.x / 2, 0, 0});
  box.SetActive(true);
  PointArrow(size, -travel, side);
  SetText(text, size);

  tween::Scale(box, 1, kPopTime);
  tween::MoveLocal(box, {travel, 0}, kPopTime).Ease(ease::OutBack{});
  // The pop counts on top of the lifetime: 0.75 closes the bubble 1 second after the start.
  if (tip.lifeTime > 0) _countdown = After(kPopTime + tip.lifeTime, [this] { StopTooltip(kFadeTime); }).Scaled();
  _parts.closeButton->node().SetActive(hideOnTapOutside);
}

void Tooltip::PointArrow(Vec2 boxSize, Vec2 toTarget, Direction direction) const {
  const Vec2 half = boxSize / 2.0f;
  const Vec2 heading = Heading(direction);
  // Keeps the offset along the edge only and stops 46 short of the corners: a box 320 wide, held
  // 130 to the right of its target, gets its arrow at -114. Both sides of the box need 92 or more
  // to keep the clamp's bounds in order.
  const Vec2 alongEdge = glm::clamp(toTarget, kArrowInset - half, half - kArrowInset) * (1.0f - glm::abs(heading));
  for (const TooltipArrowReference& reference : _parts.arrowReferences) {
    reference.arrow->SetActive(reference.direction == direction);
    reference.arrow->SetLocalPosition({alongEdge - heading * (half + kArrowReach), 0});
  }
}

void Tooltip::SetText(const TooltipTextParameters& text, Vec2 boxSize) const {
  Text& body = *_parts.text;
  TextStyle style = body.style();
  style.size = text.fontSize;
  style.horizontal = text.textAlignment;
  body.SetStyle(style);
  Localization::LocalizeText(body, text.localizationKey, text.defaultText, TEXT_STYLE::DEFAULT, true);
  const Vec2 room = boxSize - 2.0f * kTextPadding;
  // Measured after LocalizeText, since the balance depends on the wording actually shown.
  body.rect().SetSize({BalancedWidth(body, room), room.y});
}

void Tooltip::StopTooltip(float duration) {
  const Ref<Node> box = _parts.container;
  const auto group = box->Get<CanvasGroup>();
  _countdown.Kill();
  tween::Kill(box);
  tween::Kill(group);
  // Goes at once, so that a bubble still fading no longer catches taps.
  _parts.closeButton->node().SetActive(false);
  if (duration <= 0) return box->SetActive(false);
  tween::Fade(*group, 0, duration).OnComplete(box, [box] { box->SetActive(false); });
}

}  // namespace game
