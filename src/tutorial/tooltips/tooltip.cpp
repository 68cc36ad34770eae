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
  return Box2{PixelToCanvas(safe.min), PixelToCanvas(safe.max)}.Grown(-size / 2.0f - kScreenMargin);
}

}  // namespace

void Tooltip::OnCreate() {
  _parts.closeButton->node().SetActive(false);
  _parts.closeButton->clicked.Add(this, [this] { StopTooltip(kFadeTime); });
}

void Tooltip::StartTooltip(const TooltipTextParameters& text, const TooltipParameters& tip, const Node& target,
                           Direction direction, bool hideOnTapOutside) {
  StopTooltip(0);
  The::Sounds().tooltipAppear.Play();

  const Vec2 size{tip.containerWidth, tip.containerHeight};
  const Vec2 origin = target.position();
  const Box2 room = RoomFor(size);
  const auto held = [&room](Vec2 centre) { return glm::clamp(centre, room.min, room.max); };
  Vec2 heading = Heading(direction);
  const Vec2 wanted = origin + heading * tip.popupDistance;
  if (glm::dot(wanted - held(wanted), heading) > kScreenMargin) heading = -heading;
  const Vec2 travel = held(origin + heading * tip.popupDistance) - origin;

  node().SetPosition({origin, 0});
  Node& box = *_parts.container;
  RectOf(box).SetSize(size);
  box.Get<CanvasGroup>()->alpha = 1;
  box.SetLocalScale(kStartScale);
  box.SetLocalPosition({heading.x * size.x / 2, 0, 0});
  box.SetActive(true);
  PointArrow(size, -travel, heading);

  TextStyle style = _parts.text->style();
  style.size = text.fontSize;
  style.horizontal = text.textAlignment;
  _parts.text->SetStyle(style);
  Localization::LocalizeText(_parts.text, text.localizationKey, text.defaultText, TEXT_STYLE::DEFAULT, true);

  tween::Scale(box, 1, kPopTime);
  tween::MoveLocal(box, {travel, 0}, kPopTime).Ease(ease::OutBack{});
  if (tip.lifeTime > 0) _countdown = After(kPopTime + tip.lifeTime, [this] { StopTooltip(kFadeTime); }).Scaled();
  _parts.closeButton->node().SetActive(hideOnTapOutside);
}

void Tooltip::PointArrow(Vec2 boxSize, Vec2 toTarget, Vec2 heading) const {
  const Vec2 half = boxSize / 2.0f;
  const Vec2 alongEdge = glm::clamp(toTarget, kArrowInset - half, half - kArrowInset) * (1.0f - glm::abs(heading));
  _parts.arrow->SetLocalPosition({alongEdge - heading * (half + kArrowReach), 0});
  _parts.arrow->SetLocalEuler({0, 0, glm::degrees(std::atan2(-heading.x, heading.y))});
}

void Tooltip::StopTooltip(float duration) {
  const Ref<Node> box = _parts.container;
  const auto group = box->Get<CanvasGroup>();
  _countdown.Kill();
  tween::Kill(box);
  tween::Kill(group);
  _parts.closeButton->node().SetActive(false);
  if (duration <= 0) return box->SetActive(false);
  tween::Fade(*group, 0, duration).OnComplete(box, [box] { box->SetActive(false); });
}

}  // namespace game
