#include "board/belt/match_feedback.hpp"

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "board/developer_keys.hpp"
#include "board/items/deal.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/render/camera.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"

namespace game {
namespace {

constexpr float kStartScale = 1;
constexpr float kMaxScale = 2;
constexpr float kScaleTime = 0.4f;
constexpr float kFlightDelay = 0.1f;
constexpr float kFlightTime = 0.8f;
constexpr float kDimmerAt = 0.75f * kFlightTime;
constexpr Vec3 kDimmerScale{2.5f, 1.25f, 1};
constexpr float kFadeAt = 1.3f;
constexpr float kFadeTime = 0.3f;
constexpr float kDimmerFadeTime = 0.2f;
constexpr float kLifetime = 2;

}  // namespace

void MatchFeedback::OnUpdate() {
  if (!lastTag.empty() && DeveloperKeyPressed("f")) Feedback(lastSprite, lastPosition, lastTag);
}

void MatchFeedback::Feedback(Picture sprite, Vec3 position, const std::string& tag) {
  lastSprite = sprite;
  lastPosition = position;
  lastTag = tag;
  if (!IsSpecialTag(tag)) return;

  Node& icon = Instantiate(_parts.icon, node());
  icon.Get<Image>()->picture = sprite;
  icon.SetLocalScale(kStartScale);
  icon.SetPosition({PixelToCanvas(_parts.camera->WorldToScreen(position)), 0});
  StartRoutine(Fly(icon, tag == kGemTag));
}

Routine MatchFeedback::Fly(Ref<Node> icon, bool isGem) {
  const Ref<Node> arrival = _parts.destination->AddChild("arrival");
  arrival->SetPosition({icon->position().x, _parts.destination->position().y, 0});
  tween::Scale(*icon, kMaxScale, kScaleTime).Ease(ease::OutBack{});
  tween::Move(*icon, arrival->position(), kFlightTime).Delay(kFlightDelay).Ease(ease::InOutCubic);

  co_await Seconds(kDimmerAt);
  const auto dimmer = Instantiate(_parts.dimmer, *arrival).Get<Image>();
  dimmer->node().SetLocalScale(kDimmerScale);

  co_await Seconds(kFlightTime - kDimmerAt);
  Instantiate(isGem ? _parts.gemSpark : _parts.coinSpark, *arrival);
  (isGem ? The::Sounds().gemMatch : The::Sounds().coinMatch).Play();

  co_await Seconds(kFadeAt - kFlightTime);
  tween::Fade(*icon->Get<CanvasGroup>(), 0, kFadeTime);
  tween::Fade(*dimmer, 0, kDimmerFadeTime);

  co_await Seconds(kLifetime - kFadeAt);
  icon->Destroy();
  arrival->Destroy();
}

}  // namespace game
