/*
 * Builds the settings twice from one recipe: as a fixed page and as a pop-up panel. `FillSettings`
 * puts the switches and the VIP button into a dialog and records them in a `Settings_Info_Holder`,
 * which it hands to a `Settings_Manager`. The two builders then add what differs: the page gets a
 * backdrop and a restore button, the panel its opening and closing.
 */
#include "audio/music/muffle.hpp"
#include "monetisation/layouts.hpp"
#include "ui/buttons/ui_button.hpp"
#include "ui/frame/canvases.hpp"
#include "ui/panels/panel.hpp"
#include "ui/settings/settings_screen.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

Ref<Settings_Info_Holder> FillSettings(const theme::DialogView& dialog) {
  const Ref<Settings_Info_Holder> view = dialog.root->Add<Settings_Info_Holder>();
  // The two references are fields of the holder, filled in as the row is built. The name serves
  // twice: "music" names the switch and picks the picture "ui/music".
  const auto row = [&](const std::string& name, std::string label, Ref<UI_BUTTON>& turnOn, Ref<UI_BUTTON>& turnOff) {
    const auto toggle = theme::Switch(*theme::ListRow(*dialog.body, "ui/" + name, std::move(label)).root, name);
    turnOn = toggle.turnOn.general;
    turnOff = toggle.turnOff.general;
  };
  row("music", "Music", view->music_btn_on, view->music_btn_off);
  row("sound", "Sounds", view->sounds_btn_on, view->sounds_btn_off);
  row("vibration", "Button vibration", view->haptics_btn_on, view->haptics_btn_off);
  row("tile_vibration", "Tile vibration", view->haptics_puzzle_btn_on, view->haptics_puzzle_btn_off);
  row("shadows", "Shadows", view->shadows_on, view->shadows_off);

  const auto cancel = theme::TextButton(*dialog.footer, "Cancel VIP",
                                        {.tone = theme::Tone::Red,
                                         .place = place::Centre({theme::kButtonSize.x, theme::kTouchSize}),
                                         .icon = "ui/crown"});
  view->cancelVIPSubscriptionButton = cancel.controller;
  // The root is the whole footer, so anything else placed there would share its fate.
  view->cancelVIPSubscriptionButtonRoot = dialog.footer;
  view->parent = dialog.frame;
  // Added last, so the manager is given a holder whose fields are already filled.
  dialog.root->Add<Settings_Manager>(view);
  return view;
}

}  // namespace

Ref<Settings_Info_Holder> BuildSettingsPage(Node& page) {
  const theme::ToneColors ground = theme::ColorsOf(theme::Tone::Blue);
  theme::Backdrop(page, ground.light, ground.lip);
  // No close button, since the page has no `Panel` that could close it.
  const auto dialog = theme::Dialog(page, {.name = "settings_page", .title = "Settings", .closeButton = false});
  const Ref<Settings_Info_Holder> view = FillSettings(dialog);
  BuildRestoreButton(*dialog.body);
  return view;
}

Ref<Panel> BuildSettingsPanel(Node& panels) {
  const auto dialog = theme::Dialog(panels, {.name = "settings_panel", .title = "Settings"});
  // For a panel, being active means being open, so the node is switched off before the `Panel` is
  // added.
  dialog.root->SetActive(false);
  const Ref<Settings_Info_Holder> view = FillSettings(dialog);
  dialog.root->Add<UI_Override_Overlay_Cam>();
  dialog.root->Add<Muffle>();
  const Ref<Panel> panel = dialog.root->Add<Panel_Extended>();
  // Read at each opening to decide whether to listen to `CLOSE`, so it has to be set before the
  // first one.
  panel->closeable = true;
  // Runs `Appear` on every opening, not just once at building.
  panel->OnOpen.Bind(view, &Settings_Info_Holder::Appear);
  dialog.close.OnPress(panel, &Panel::Close);
  return panel;
}

}  // namespace game
