/*
 * Builds the nodes behind the hints: a canvas hand, a world hand and a pointing hand for the
 * finger animator, and a dark sheet with a round hole for the spotlight. Both tapping hands share
 * one set of measurements in canvas units, and a unit factor shrinks them for the world. The
 * components receive their parts here and do the showing and hiding later.
 */
#include "board/board_space.hpp"
#include "board/board_sprites.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "tutorial/hints/coroutine_animations.hpp"
#include "tutorial/hints/finger.hpp"
#include "tutorial/hints/masked_overlay.hpp"
#include "ui/frame/canvases.hpp"
#include "ui/theme/order.hpp"
#include "ui/theme/surfaces.hpp"

namespace game {
namespace {

constexpr Vec2 kHandSize{216, 256};
// The fingertip, on the picture.
constexpr Vec2 kTip{0.34f, 0.94f};
constexpr int kWorldFingerOrder = 50;

// The pressed hand is a little smaller, as if further away, and the released one is drawn back from its target.
void Pose(Node& hand, bool pressed, float tilt, float unit) {
  // A canvas hand tilted by 48 degrees is pressed at 53. When released it sits 16 units right and
  // 18 down, which in the world is about 0.24 and 0.27.
  hand.SetLocalEuler({0, 0, pressed ? tilt + 5 : tilt});
  hand.SetLocalScale(pressed ? 0.92f : 1.0f);
  hand.SetLocalPosition(pressed ? kZero : Vec3(16, -18, 0) * unit);
}

Node& AddRipple(Node& finger, float unit) {
  Node& ripple = finger.AddChild("ripple");
  ripple
      .Add<ParticleSystem>({.pictures = {Picture("ui/ring")},
                            .colors = {theme::kYellow},
                            .burst = 1,
                            .lifetime = 0.45f,
                            .speed = 0,
                            .size = 50 * unit,
                            .endSize = 4,
                            .fadeOut = 0.7f})
      ->sortingOrder = kWorldFingerOrder - 1;
  return ripple;
}

Node& AddUiHand(Node& parent, const std::string& pose, float tilt) {
  // The pivot is the fingertip, so the hand turns and shrinks about the tip, and the pressed tip
  // lies exactly on the finger node that Place moves. The pose names both the node and its
  // picture.
  Node& hand = AddImage(parent, pose, place::Centre(kHandSize).Pivot(kTip), Picture("tutorial/finger_" + pose))->node();
  Pose(hand, pose == "on", tilt, 1);
  return hand;
}

Ref<FingerUI> BuildUiFinger(Node& layer) {
  constexpr float kTilt = 48;
  Node& finger = AddRect(layer, "finger", place::Centre({0, 0}));
  Node& ripple = AddRipple(finger, 1);
  // The group sits on the layer and not on the finger, so that its alpha also fades the pointing
  // hand, a sibling. The sprite fields stay empty, as FingerUI does not use them.
  return finger.Add<FingerUI>(FingerReference{.finger = finger,
                                              .on = AddUiHand(finger, "on", kTilt),
                                              .off = AddUiHand(finger, "off", kTilt),
                                              .tapParcticle = ripple,
                                              .canvasGr = layer.Add<CanvasGroup>()});
}

Ref<Finger> BuildWorldFinger(Node& parent) {
  constexpr float kTilt = 28;
  constexpr float kUnit = 1 / kCanvasUnitsPerWorldUnit;
  Node& finger = AddFlatChild(parent, "world_finger");
  finger.layer = board_space::kFingerLayer;
  const auto hand = [&finger](const std::string& pose) {
    // At 1/66 the picture of 216 by 256 becomes about 3.3 by 3.9 world units.
    const auto sprite = AddSprite(finger, pose, Picture("tutorial/finger_" + pose), kHandSize * kUnit);
    sprite->pivot = kTip;
    sprite->sortingOrder = kWorldFingerOrder;
    Pose(sprite->node(), pose == "on", kTilt, kUnit);
    return sprite;
  };
  const auto on = hand("on");
  const auto off = hand("off");
  // There is no canvas group here; Finger fades the two sprites directly.
  return finger.Add<Finger>(FingerReference{.finger = finger,
                                            .on = on->node(),
                                            .off = off->node(),
                                            .tapParcticle = AddRipple(finger, kUnit),
                                            .spriteRenderOn = on,
                                            .spriteRenderOff = off});
}

}  // namespace

Ref<CoroutineAnimations> BuildFingers(Node& parent) {
  Node& canvas = AddCanvas(parent, "fingers", order::kFlights);
  Node& layer = AddRect(canvas, "layer");
  // The layer starts in its parent canvas's order. StartAnimation asks for another one only when
  // it is given a layer.
  layer.Add<Canvas>()->overrideSorting = false;
  const auto sorting = layer.Add<CanvasPrefabSettings>();
  sorting->applyOnAwake = false;
  // The released hand turned by 90 degrees serves for pointing. PointLeft sets its position
  // outright, which replaces the offset that Pose gave it.
  Node& pointing = AddUiHand(layer, "off", 90);
  pointing.name = "finger_left";
  // The world hand hangs under the parent, not the canvas, so the canvas group has no effect on
  // it.
  return canvas.Add<CoroutineAnimations>({.uiFinger = BuildUiFinger(layer),
                                          .worldFinger = BuildWorldFinger(parent),
                                          .fingerLeft = pointing,
                                          .canvasSet = sorting});
}

Ref<MaskedOverlay> BuildSpotlight(Node& parent) {
  constexpr float kBeyondAnyScreen = 7000;

  Node& canvas = AddCanvas(parent, "spotlight", order::kOverlay);
  Node& hole = AddRect(canvas, "hole", place::Centre(Vec2(MaskedOverlay::DefaultStartDiameter)));
  // Starts inactive and fully transparent, so nothing is dimmed until the overlay brings it up.
  hole.SetActive(false);
  hole.Add<CanvasGroup>()->alpha = 0;
  AddImage(hole, "light", place::Fill(), Picture("tutorial/spotlight"));

  Node& outside = AddRect(hole, "outside");
  const auto mask = outside.Add<Mask>();
  // Inverted, the mask lets the dark sheet show only outside the hole. The radius is far larger
  // than the hole, to keep its outline round.
  mask->inverted = true;
  mask->cornerRadius = kBeyondAnyScreen;
  // The sheet is centred on the hole and moves with it, reaching 3500 units to each side, so the
  // screen stays covered when the hole is off centre.
  AddImage(outside, "dark", place::Centre(Vec2(kBeyondAnyScreen)), {}, theme::kNight.WithAlpha(0.2f));
  return canvas.Add<MaskedOverlay>(RectOf(hole));
}

}  // namespace game
