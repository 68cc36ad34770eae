/*
 * Builds the home screen's footer: one canvas with two alternative contents, the normal footer and
 * the preview footer. Each has its own tab row and Footer_Bar_Manager, while both managers set the
 * order of the same canvas. Along the way the nodes and buttons that others must reach are stored
 * in the Loader and the Upgrades_Manager. Only the normal footer's upgrade and play buttons go
 * back to the caller.
 */
#include <fmt/format.h>

#include "level/start/start_puzzle_view.hpp"
#include "meta/layouts.hpp"
#include "meta/loader.hpp"
#include "meta/map/footer_bar_manager.hpp"
#include "meta/upgrades/upgrade_buttons.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "monetisation/shop/in_app_panel.hpp"
#include "tools/overlays/show_level_info.hpp"
#include "tutorial/hints/finger_anim.hpp"
#include "ui/buttons/ui_button.hpp"
#include "ui/theme/theme.hpp"

namespace game {

namespace {

using enum ViewTransitionTypes;
using theme::Tone;

// The view becomes the tab's type, which Footer_Bar_Manager uses both for the transition that a
// press requests and for finding the tab to toggle.
struct TabSpec {
  ViewTransitionTypes view;
  const char* name;
  const char* icon;
  const char* label;
};

// Shared by both rows, so the map is reached through the same view from either footer.
constexpr TabSpec kMapTab{LOCATIONS, "tab_map", "meta/map", "Map"};
constexpr float kButtonHeight = 200;

void AddTabs(Node& footer, Ref<Canvas> canvas, std::vector<TabSpec> tabs) {
  // The shop tab goes before the slots are counted. Without it the normal row has 4 slots instead
  // of 5 and no gap where the shop would be.
  if (!InApp_Panel::CanOpen()) std::erase_if(tabs, [](const TabSpec& spec) { return spec.view == INAPP; });
  Node& row = AddRect(footer, "tabs", place::BottomBand(kHomeFooterHeight));
  const auto manager = row.Add<Footer_Bar_Manager>();
  manager->footerCanvas = canvas;
  theme::TabSlot slot{.count = static_cast<int>(tabs.size())};
  for (const TabSpec& spec : tabs) {
    const auto tab = theme::Tab(row, slot, spec.name, spec.icon, spec.label).general;
    // Both the type and the list entry must be in place before the manager's OnCreate, which reads
    // them to wire the press.
    tab->type = spec.view;
    manager->available_buttons.push_back(tab);
    ++slot.index;
  }
}

// The second argument lifts the row above the tab band, leaving 80 units between them.
Node& AddButtonRow(Node& footer) {
  return AddRow(footer, "buttons", place::BottomBand(kButtonHeight, kHomeFooterHeight + 80), {.spacing = theme::kGap});
}

theme::ButtonView AddUpgradeButton(Node& row, Upgrades_Manager& manager) {
  const auto upgrade = theme::TextButton(row, "Upgrade",
                                         {.tone = Tone::Gold,
                                          .place = place::Centre({520, kButtonHeight}),
                                          .icon = "meta/hammer",
                                          .textSize = theme::type::kHeading});
  upgrade.OnPress(upgrade.root->Add<Upgrade_Button_Func>(), &Upgrade_Button_Func::Toggle_Upgr);
  // One badge serves two users: the manager keeps it as upgrade_red_dot, and the reminder below
  // takes the same node as its target.
  manager.upgrade_red_dot = theme::Badge(*upgrade.face, "!").root;
  manager.upgrade_red_dot->SetActive(false);
  upgrade.root->Add<FingerAnim>(upgrade.root);
  const auto reminder = upgrade.root->Add<UpgradesReminder>();
  reminder->_target = manager.upgrade_red_dot;
  reminder->_offset = {60, -15};
  manager.upgrade_btn = upgrade.controller;
  return upgrade;
}

theme::ButtonView AddPlayButton(Node& row, Loader& loader, Upgrades_Manager& manager) {
  const auto play =
      theme::TextButton(row, "Play", {.place = place::Centre({580, kButtonHeight}), .textSize = theme::type::kTitle});
  AddLevelInfo(play);
  // Two handlers hang on the same button, so one press both starts the puzzle and has the Loader
  // close the transition.
  play.OnPress(play.root->Add<StartPuzzleView>(), &StartPuzzleView::OnStartPuzzleButtonClick);
  play.OnPress(Ref<Loader>(loader), &Loader::Close_Transition_Anim_Base);
  manager.play_btn = play.controller;
  return play;
}

void AddPreviewButtons(Node& row, Ref<Loader> loader, Upgrades_Manager& manager) {
  const auto add = [&row](std::string label, Tone tone, std::string icon) {
    return theme::TextButton(row, std::move(label),
                             {.tone = tone,
                              .place = place::Centre({560, kButtonHeight}),
                              .icon = std::move(icon),
                              .textSize = theme::type::kHeading});
  };
  // The manager keeps the root nodes of the preview buttons, whereas for play and upgrade it keeps
  // the controllers.
  manager.previewGoBackButton =
      add("Go back", Tone::Blue, "ui/back").OnPress(loader, &Loader::Get_Back_From_Preview).root;
  manager.previewCustomizeButton =
      add("Customize", Tone::Gold, "meta/palette").OnPress(loader, &Loader::GoToCustomization).root;
}

}  // namespace

HomeButtons BuildHomeFooter(Node& hud, Loader& loader, Upgrades_Manager& manager) {
  Node& root = AddRect(hud, "footer");
  // Starts at the order to which Footer_Bar_Manager returns the bar after the shop.
  const auto canvas = root.Add<Canvas>(Footer_Bar_Manager::kRestingOrder);
  manager.footer_bg = theme::FooterBar(root, kHomeFooterHeight);

  // Each node is stored in its owner first, because the calls that follow build into it through
  // that stored reference.
  loader.footer_gameplay = AddRect(root, "footer_gameplay");
  manager.buttons_play_and_tasks = AddButtonRow(*loader.footer_gameplay);
  HomeButtons buttons;
  buttons.upgrade = AddUpgradeButton(*manager.buttons_play_and_tasks, manager);
  buttons.play = AddPlayButton(*manager.buttons_play_and_tasks, loader, manager);
  AddTabs(*loader.footer_gameplay, canvas,
          {{INAPP, "tab_shop", "meta/shop", "Shop"},
           {UPGRADES, "tab_upgrades", "meta/palette", "Decorate"},
           {HOME, "tab_home", "meta/home", "Home"},
           kMapTab,
           {SETTINGS, "tab_settings", "meta/gear", "Settings"}});

  loader.footer_preview = AddRect(root, "footer_preview");
  AddPreviewButtons(AddButtonRow(*loader.footer_preview), loader, manager);
  // The PREVIEW_ views differ from HOME and UPGRADES, so a transition to HOME toggles no tab in
  // this row. Shop and settings have no tab during a preview.
  AddTabs(*loader.footer_preview, canvas,
          {{PREVIEW_UPGRADES, "tab_upgrades", "meta/palette", "Decorate"},
           {PREVIEW_HOME, "tab_home", "meta/home", "View"},
           kMapTab});
  // Hidden once its contents are complete. Its bar manager therefore does not take over
  // Footer_Bar_Manager::Instance until the preview is first shown.
  loader.footer_preview->SetActive(false);
  return buttons;
}

}  // namespace game
