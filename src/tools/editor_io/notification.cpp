/*
 * Shows a toast when the shared event carries its type, restarting cleanly if it is already on
 * show.
 */
#include "tools/editor_io/notification.hpp"

#include "engine/motion/tweens.hpp"
#include "tools/tool_widgets.hpp"

namespace game {
namespace {

constexpr float kFadeTime = 0.15f;
constexpr float kShownTime = 1;

}  // namespace

void Notification::OnCreate() {
  show.Add(this, [this](TYPE type) {
    // An empty optional equals no type, so a toast without one ignores the event.
    if (type == _type) Show();
  });
}

void Notification::Show() {
  const Ref<CanvasGroup> group = node().Get<CanvasGroup>();
  group->alpha = 0;
  tween::Kill(group);
  tween::Fade(*group, 1, kFadeTime).Unscaled();
  // Without this the timer of an earlier showing would fade the new one out too soon.
  _fadeOut.Kill();
  _fadeOut = After(kShownTime, [group] { tween::Fade(*group, 0, kFadeTime).Unscaled(); });
}

Ref<Notification> BuildNotification(Node& parent, std::string text, std::optional<Notification::TYPE> type,
                                    Color color) {
  Node& toast = theme::RoundBox(parent, place::Fill(), color)->node();
  toast.Add<CanvasGroup>()->alpha = 0;
  tools::LightCaption(toast, std::move(text), place::Fill(Insets::Symmetric(tools::kSpacing, 0)));
  return toast.Add<Notification>(type);
}

}  // namespace game
