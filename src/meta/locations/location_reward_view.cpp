/*
 * Plays the unlocking of a location in answer to the states of a reward source on the same node.
 * Initializing hides everything and restores the locked look, Appearing runs the timed unlock, and
 * Processing shrinks the reward away.
 */
#include "meta/locations/location_reward_view.hpp"

#include "audio/the.hpp"
#include "engine/motion/clip_player.hpp"
#include "engine/motion/tweens.hpp"
#include "meta/diorama/location_data.hpp"
#include "meta/effects.hpp"
#include "ui/theme/theme.hpp"

namespace game {

namespace {

constexpr float kGrowTime = 0.3f;
constexpr float kGraphicDelay = 0.15f;
constexpr float kUnlockDelay = 0.5f;
// Counted from the start of `Appear`, like the unlock delay, so the picture lights up 0.8 s after
// the lock starts to open.
constexpr float kLightDelay = 1.3f;
constexpr float kPunchDelay = 0.05f;
constexpr float kPunchTime = 0.4f;
constexpr Vec3 kPunch{0.3f};
constexpr float kShrinkDelay = 0.4f;
constexpr float kShrinkTime = 0.2f;

}  // namespace

void LocationRewardView::OnCreate() {
  node().Get<IProgressionRewardViewSource>()->StateChanged.Add(this, &LocationRewardView::OnStateChanged);
}

void LocationRewardView::OnStateChanged(ProgressionRewardSourceState state) {
  if (state == ProgressionRewardSourceState::Initializing) {
    // The picture is a child of the graphic and both start at zero, so it shows only as far as
    // both have grown.
    _parts.graphic->SetLocalScale(0);
    _parts.locationImage->node().SetLocalScale(0);
    _parts.locationImage->picture = _parts.locationImageDark;
    _parts.lockAnimation->Play("NewIslandReward_Default");
  } else if (state == ProgressionRewardSourceState::Appearing) {
    Appear();
  } else if (state == ProgressionRewardSourceState::Processing) {
    tween::Scale(*_parts.graphic, 0, kShrinkTime).Ease(ease::InBack{}).Delay(kShrinkDelay);
  }
}

// The picture grows from 0 to 0.3 s and the graphic from 0.15 to 0.45 s, so both are at full size
// when the lock opens at 0.5 s. The light picture comes at 1.3 s, and its punch runs from 1.35 to
// 1.75 s.
void LocationRewardView::Appear() {
  The::Sounds().unlockedLocation.Play();
  tween::Scale(_parts.locationImage->node(), 1, kGrowTime).Ease(ease::InOutCirc);
  tween::Scale(*_parts.graphic, 1, kGrowTime).Ease(ease::InOutCirc).Delay(kGraphicDelay);
  After(kUnlockDelay, [this] {
    _parts.lockAnimation->Play("NewIslandReward_Unlock");
    ReplayEffect(_parts.unlockParticles);
  });
  After(kLightDelay, [this] {
    _parts.locationImage->picture = _parts.locationImageLight;
    tween::PunchScale(_parts.locationImage->node(), kPunch, kPunchTime, 0, 0).Delay(kPunchDelay);
  });
}

// The source must already carry its `IProgressionRewardViewSource`, since the view subscribes to
// it in `OnCreate`. The sparkles stay off until `ReplayEffect` switches them on.
Ref<LocationRewardView> BuildLocationRewardView(Node& source) {
  const LocationData& first = AllLocations().front();
  const Picture dark(first.locationIconLocked);
  Node& graphic = AddRect(source, "graphic", place::Centre({900, 900}));
  const auto image = AddImage(graphic, "location", place::Fill(), dark);
  AddImage(graphic, "lock", place::Centre({380, 380}, {0, 40}), Picture("ui/lock"));
  AddImage(graphic, "key", place::Centre({300, 300}, {220, -160}), Picture("meta/key"));
  Node& particles = AddEffect(graphic, "sparkles");
  theme::Sparkle(particles, 460);
  theme::Confetti(particles);

  return source.Add<LocationRewardView>({.graphic = graphic,
                                         .locationImage = image,
                                         .lockAnimation = graphic.Add<ClipPlayer>(LoadClips("location_reward")),
                                         .unlockParticles = particles,
                                         .locationImageDark = dark,
                                         .locationImageLight = Picture(first.locationIcon)});
}

}  // namespace game
