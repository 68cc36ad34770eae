/*
 * Opens and closes the shop front by tweening the pivots of its doors, roof and logo, with the
 * sounds and the music switched alongside. Either move first kills the tweens of the other and
 * carries on from where those parts stand. The touch blocker goes up at the start of both, and
 * opening takes it down once the roof is away.
 */
#include "ui/frame/shop_front.hpp"

#include "audio/music/music_switcher.hpp"
#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/rect.hpp"

namespace game {
namespace {

constexpr float kDoorTime = 0.5f;
constexpr float kRoofTime = 0.4f;
constexpr float kRoofDelay = 0.2f;
constexpr float kLogoTime = 0.45f;
constexpr float kLogoDropDelay = 0.35f;
constexpr float kDoorOpeningDelay = 0.45f;
constexpr float kSignFlungAngle = -135;
constexpr float kSignSwingTime = 1.25f;
constexpr float kSignTiltAngle = 38;
constexpr float kSignTiltTime = 0.4f;

}  // namespace

Tween ShopFront::Close() const {
  KillTweens();
  The::Switcher().TransitionIn();
  The::Sounds().doorCloses.Play();
  rayblock->SetActive(true);
  if (openSign) {
    // The sign is thrown to its angle at once and then springs back to hang straight.
    openSign->SetLocalEuler({0, 0, kSignFlungAngle});
    tween::RotateLocal(*openSign, kZero, kSignSwingTime).Ease(ease::OutElastic{0.15f, 0.35f});
  }
  tween::PivotX(*rightDoor, kRightDoorPivot.closed, kDoorTime).Ease(ease::InOutSine);
  tween::PivotX(*leftDoor, kLeftDoorPivot.closed, kDoorTime).Ease(ease::InOutSine);
  tween::PivotY(*roof, kHangingPivot.closed, kRoofTime).Delay(kRoofDelay).Ease(ease::OutCubic);
  // The logo lands at 0.35 + 0.45 = 0.8 s, after the doors at 0.5 s and the roof at 0.6 s. The
  // sign swings on until 1.25 s, so waiting for the returned tween does not wait for the sign.
  return tween::PivotY(*logo, kHangingPivot.closed, kLogoTime).Delay(kLogoDropDelay).Ease(ease::OutCubic);
}

Tween ShopFront::Open() const {
  KillTweens();
  rayblock->SetActive(true);
  The::Sounds().doorOpens.Play();
  The::Sounds().roof_up.Play();
  The::Switcher().TransitionOut();
  if (openSign) {
    tween::RotateLocal(*openSign, {0, 0, kSignTiltAngle}, kSignTiltTime).Delay(kDoorOpeningDelay).Ease(ease::InSine);
  }
  tween::PivotY(*logo, kHangingPivot.open, kLogoTime).Ease(ease::InCubic);
  // Touches come back when the roof is up, at 0.2 + 0.4 = 0.6 s, while the doors are still
  // sliding.
  tween::PivotY(*roof, kHangingPivot.open, kRoofTime)
      .Delay(kRoofDelay)
      .Ease(ease::InCubic)
      .OnComplete(rayblock, [blocker = rayblock] { blocker->SetActive(false); });
  tween::PivotX(*rightDoor, kRightDoorPivot.open, kDoorTime).Delay(kDoorOpeningDelay).Ease(ease::InOutSine);
  // The doors finish last, at 0.45 + 0.5 = 0.95 s; the sign has stopped at 0.85 s.
  return tween::PivotX(*leftDoor, kLeftDoorPivot.open, kDoorTime).Delay(kDoorOpeningDelay).Ease(ease::InOutSine);
}

void ShopFront::KillTweens() const {
  for (const Ref<Node>& part : {rightDoor, leftDoor, roof, logo, openSign}) tween::Kill(part);
}

}  // namespace game
