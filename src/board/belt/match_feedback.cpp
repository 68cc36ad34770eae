/*
 * Shows the reward of a special match as an icon that rises from the belt to the destination's
 * height, with a dimmer and a spark at the end. Each call starts a routine of its own, so several
 * flights can overlap.
 */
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

constexpr float kFlightDelay = 0.1f;
// Of the flight.
constexpr float kDimmerAt = 0.75f;
constexpr Vec3 kDimmerScale{2.5f, 1.25f, 1};
constexpr float kDimmerFadeTime = 0.2f;

}  // namespace

void MatchFeedback::OnUpdate() {
  if (!lastTag.empty() && DeveloperKeyPressed("f")) Feedback(lastSprite, lastPosition, lastTag);
}

void MatchFeedback::Feedback(Picture sprite, Vec3 position, const std::string& tag) {
  // Remembered before the tag check, so the developer key repeats the latest match even if it was
  // an ordinary one, which shows nothing.
  lastSprite = sprite;
  lastPosition = position;
  lastTag = tag;
  if (!IsSpecialTag(tag)) return;

  Node& icon = Instantiate(_parts.icon, node());
  icon.Get<Image>()->picture = sprite;
  icon.SetLocalScale(_startScale);
  icon.SetPosition({PixelToCanvas(_parts.camera->WorldToScreen(position)), 0});
  StartRoutine(Fly(icon, tag == kGemTag));
}

// Counted from the start, the dimmer comes at 0.6 s, the spark at 0.8 s, the fade at 1.3 s and the
// end at 2 s. The waits are differences, so the move time, fade delay and kill delay must stay in
// rising order.
Routine MatchFeedback::Fly(Ref<Node> icon, bool isGem) {
  const Ref<Node> arrival = _parts.mergeFeedbackDestination->AddChild("arrival");
  arrival->SetPosition({icon->position().x, _parts.mergeFeedbackDestination->position().y, 0});
  tween::Scale(*icon, _maxScale, _scaleDuration).Ease(ease::OutBack{});
  tween::Move(*icon, arrival->position(), _movelocalDuration).Delay(kFlightDelay).Ease(ease::InOutCubic);

  co_await Seconds(kDimmerAt * _movelocalDuration);
  const auto dimmer = Instantiate(_parts.VFX_dimmer, *arrival).Get<Image>();
  dimmer->node().SetLocalScale(kDimmerScale);

  co_await Seconds((1 - kDimmerAt) * _movelocalDuration);
  Instantiate(isGem ? _parts.VFX_gemSpark : _parts.VFX_coinSpark, *arrival);
  (isGem ? The::Sounds().gemMatch : The::Sounds().coinMatch).Play();

  co_await Seconds(_fadeDelay - _movelocalDuration);
  tween::Fade(*icon->Get<CanvasGroup>(), 0, _fadeDuration);
  tween::Fade(*dimmer, 0, kDimmerFadeTime);

  co_await Seconds(_killDelay - _fadeDelay);
  icon->Destroy();
  // Takes the dimmer and the spark along, as both are its children.
  arrival->Destroy();
}

}  // namespace game
