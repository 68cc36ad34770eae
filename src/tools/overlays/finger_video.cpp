/*
 * Draws a finger at the pointer, in one of several styles, with one picture for pressed and one
 * for released. DebugCamera sits on the canvas and switches the node below it that carries
 * FingerVideo, so it stays active itself while the finger is off. The switch and the style index
 * are read from saved values.
 */
#include "tools/overlays/finger_video.hpp"

#include "core/data/v.hpp"
#include "engine/scene/input.hpp"
#include "ui/theme/theme.hpp"

namespace game {

void FingerVideo::OnEnable() { SetFingerStyle(V::GetInt(A::DEBUG_MOUSE_ICON_STYLE_INDEX)); }

void FingerVideo::SetFingerStyle(int index) {
  // With three styles, 2 is kept, while 3 and -1 fall back to 0.
  _style = index >= 0 && index < GetFingerStyleCount() ? index : 0;
  // Hides every style, since the late update only touches the current one and the previous finger
  // would otherwise stay on screen.
  for (const FingerReference& style : _fingerStyles) style.HidePoses();
}

void FingerVideo::OnLateUpdate() {
  const FingerReference& style = _fingerStyles[_style];
  style.ShowPose(!input::Touches().empty());
  style.finger->SetPosition({PixelToCanvas(input::PointerPosition()), 0});
}

bool DebugCamera::IsFingerEnabled() { return V::GetInt(A::DEBUG_SHOW_MOUSE_ICON) == 1; }

void DebugCamera::OnCreate() {
  Instance = this;
  CameraToggle(IsFingerEnabled());
}

void DebugCamera::EnableFinger() {
  V::Save(A::DEBUG_SHOW_MOUSE_ICON, 1);
  CameraToggle(true);
}

void DebugCamera::DisableFinger() {
  V::Save(A::DEBUG_SHOW_MOUSE_ICON, 0);
  CameraToggle(false);
}

Ref<DebugCamera> BuildFingerVideo(Node& parent) {
  Node& canvas = AddCanvas(parent, "finger_video", order::kCurtain + 1);
  Node& fingers = AddRect(canvas, "fingers");
  const auto style = [&fingers](const char* pressed, const char* released, const Place& where, Color color) {
    // Both pictures hang on this node, so moving it keeps the two poses together.
    Node& finger = AddRect(fingers, "finger", place::Centre({0, 0}));
    return FingerReference{.finger = finger,
                           .on = AddImage(finger, "on", where, Picture(pressed), color)->node(),
                           .off = AddImage(finger, "off", where, Picture(released), color)->node()};
  };
  // The hand's fingertip is on the pointer.
  const Place hand = place::Centre({216, 256}, {30, -112});
  const Place spot = place::Centre({120, 120});
  return canvas.Add<DebugCamera>(
      fingers.Add<FingerVideo>(std::vector{style("tutorial/finger_on", "tutorial/finger_off", hand, kWhite),
                                           style("ui/disc", "ui/ring", spot, kWhite.WithAlpha(0.7f)),
                                           style("ui/sparkle", "ui/glow", spot, theme::kYellow)}));
}

}  // namespace game
