/*
 * Fans a column of buttons out from one spot, folds it back, and builds the list together with the
 * button that opens it. `Open` and `Close` animate the buttons and switch the overlay, while
 * `Collapse` snaps them home. Both ways of closing end in `OnClose`, which `BuildHotKeyList` binds
 * to deactivate the list's root. The list listens for closing events only while it is enabled.
 */
#include "ui/frame/actions_list.hpp"

#include "engine/motion/tweens.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "ui/panels/overlay.hpp"
#include "ui/panels/panel.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

constexpr float kCloseSlack = 0.01f;

void PutHome(Node& button) {
  // A tween left running would pull the button away again after it is put home. Its x is kept.
  tween::Kill(button);
  button.SetLocalPosition({button.localPosition().x, 0, 0});
}

}  // namespace

void ActionsList::OnEnable() {
  GameAnalytics::TrackScreenDisplay(ScreenType::SETTINGS_HOTKEY);
  Panel::CLOSE.Add(this, [] { CLOSE(); });
  CLOSE.Add(this, &ActionsList::Collapse);
}

void ActionsList::OnDisable() {
  Panel::CLOSE.Remove(this);
  CLOSE.Remove(this);
}

void ActionsList::Open() {
  // Stops the wait of a `Close` in progress, whose `OnClose` would otherwise hide the list just
  // after it was opened again.
  StopRoutines();
  float y = 0;
  for (const Ref<Node>& button : buttons) {
    PutHome(*button);
    tween::MoveLocal(*button, Axis::Y, y, _openTime).Ease(_openCurve);
    // The targets run 0, 175, 350, so the first button stays on the spot.
    y += _spacing;
  }
  Overlay::OPEN(OverlayType::DEFAULT);
}

void ActionsList::Close() {
  for (const Ref<Node>& button : buttons) {
    tween::Kill(button);
    tween::MoveLocal(*button, Axis::Y, 0, _closeTime).Ease(_closeCurve);
  }
  StartRoutine([this]() -> Routine {
    // Waits 0.15 + 0.01 = 0.16 s, so that the buttons are home before `OnClose` hides them.
    co_await Seconds(_closeTime + kCloseSlack);
    OnClose();
  });
  Overlay::CLOSE();
}

void ActionsList::Collapse() {
  for (const Ref<Node>& button : buttons) PutHome(*button);
  OnClose();
}

HotKeyList BuildHotKeyList(Node& safeArea) {
  using theme::Tone;
  constexpr Vec3 kHalfTurn{0, 0, 180};
  const Place corner = place::Inside(anchor::kTopLeft, theme::kIconButtonSize, Vec2(theme::kMargin));
  HotKeyList keys;
  keys.open = theme::IconButton(safeArea, "ui/settings", {.name = "menu", .tone = Tone::Blue, .place = corner});

  // The list opens upward, so it is turned over to hang from the top of the screen, and each button turned back.
  Node& root = AddRect(safeArea, "hot_keys", corner);
  root.SetActive(false);
  root.SetLocalEuler(kHalfTurn);
  root.Add<Canvas>(order::kPanels);
  keys.list = root.Add<ActionsList>();
  theme::TouchBlocker(root).Add<Button>()->clicked.Bind(keys.list, &ActionsList::Close);
  const auto key = [&](const char* icon, std::string name, Tone tone) {
    const theme::ButtonView button = theme::IconButton(root, icon, {.name = std::move(name), .tone = tone});
    button.root->SetLocalEuler(kHalfTurn);
    // Each key goes in at the front, so the last one made comes first: `close_menu` stays at 0,
    // `settings` moves to 175 and `quit` to 350.
    keys.list->buttons.insert(keys.list->buttons.begin(), button.root);
    return button;
  };
  keys.quit = key("ui/exit", "quit", Tone::Red);
  keys.settings = key("ui/settings", "settings", Tone::Blue);
  key("ui/close", "close_menu", Tone::Violet).OnPress(keys.list, &ActionsList::Close);

  keys.list->OnClose.Bind(root, [&root] { root.SetActive(false); });
  keys.open.OnPress([list = keys.list] {
    list->node().SetActive(true);
    list->Open();
  });
  return keys;
}

}  // namespace game
