// Every piece of the theme on three pages.

#include "driver/fixture.hpp"
#include "driver/looks.hpp"
#include "economy/wallet/resource_type.hpp"
#include "ui/buttons/btn_controller.hpp"
#include "ui/buttons/ui_button.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

using theme::Tone;

// No game runs behind these pages, so amounts, pressed and locked states are set by hand to bring
// the different looks onto one picture.
void ButtonsPage(Node& page) {
  Node& column = AddColumn(page, "column", place::Fill({40, 240, 40, 0}), {.spacing = 50});
  Node& counters = AddRow(column, "counters", place::Wide(150), {.spacing = 50});
  theme::IconButton(counters, "ui/settings");
  theme::CounterPill(counters, "ui/heart").amount->SetText("5");
  theme::CounterPill(counters, "ui/coin", {.place = place::Centre({364, 96}), .plus = true}).amount->SetText("12340");
  theme::Heading(column, "Select one perk", {.size = theme::type::kTitle});

  Node& cards = AddRow(column, "cards", place::Wide(640), {.spacing = theme::kGap});
  for (const auto& [tone, icon, caption] :
       {std::tuple{Tone::Blue, "ui/gem", "Gems at level end"}, std::tuple{Tone::Green, "ui/heart", "One more life"},
        std::tuple{Tone::Violet, "ui/spyglass", "Feeling lucky?"}}) {
    theme::Icon(*theme::Card(cards, place::Centre({360, 640}), tone, caption).art, icon, 200);
  }
  // Six buttons in three columns make two rows, mixing tones, icons, a badge, a held button and an
  // inactive one.
  Node& grid = AddGrid(column, "grid", place::Wide(0), {.columns = 3, .cell = {0, 160}, .spacing = {36, 44}});
  theme::TextButton(grid, "Play", {.tone = Tone::Green});
  theme::TextButton(grid, "Reroll", {.tone = Tone::Gold, .icon = "ui/advert"});
  theme::Badge(*theme::TextButton(grid, "Peek", {.tone = Tone::Violet}).face, "3");
  // Sets the pressed look directly on the plate, since no finger is down while the page is
  // checked.
  theme::TextButton(grid, "Home", {.tone = Tone::Blue}).plate->pressed = true;
  theme::TextButton(grid, "Leave", {.tone = Tone::Red, .icon = "ui/exit"});
  theme::TextButton(grid, "Locked").controller->SetActive(false);
  const theme::BarView bar = theme::Bar(column, place::Wide(76, 100));
  // Matches the label set next: 9/15 is 0.6. The two are set separately and nothing here keeps
  // them in step.
  bar.fill->fill = 0.6f;
  bar.label->SetText("9/15");

  // The pair given to each tab is its index and the number of tabs, so adding one means changing
  // the 3 in all of them.
  Node& tabs = AddRect(theme::FooterBar(page, 220), "tabs", place::Fill());
  theme::Tab(tabs, {0, 3}, "shop", "ui/coin", "Shop");
  theme::Tab(tabs, {1, 3}, "home", "ui/home", "Home").general->ToggleFooterSequence();
  theme::Tab(tabs, {2, 3}, "map", "ui/star", "Map");
}

// Fills a dialog's body and footer with the decorative pieces, including a paragraph with colour
// markup, whose tags take up room in the string but not in the line.
void DialogPage(Node& page) {
  const auto dialog = theme::Dialog(page, {.title = "Out of space!", .tone = Tone::Red, .dim = true});
  Node& well = theme::Well(*dialog.body, place::Wide(340));
  theme::Glow(well, place::Centre(Vec2(420)));
  theme::Icon(well, "ui/crown", 240);
  theme::Sparkle(well, 220);
  theme::Paragraph(*dialog.body, "Move <color=#F0483E>3 tiles</color> off the belt and keep playing");
  // One side of the switch is hidden by hand, as no setting is attached here to choose between
  // them.
  theme::Switch(*theme::ListRow(*dialog.body, "ui/music", "Music").root, "music").turnOn.root->SetActive(false);
  theme::PriceButton(*dialog.footer, "Play on", ResourceType::Coin).price->SetText("70");
  theme::Confetti(*dialog.root);
}

// Puts the input fields in one dialog and gives the check box and slider a value, so they are
// checked in use and not just empty.
void FieldsPage(Node& page) {
  const auto dialog = theme::Dialog(page, {.title = "Fields", .tone = Tone::Green, .closeButton = false});
  Node& body = *dialog.body;
  theme::CheckBox(body, "check", "Add to release", place::Wide(150))->Show(true);
  theme::SliderField(body, "slider", place::Wide(150, 40))->Show(0.4f);
  theme::DropdownField(body, "difficulty", {"EASY", "MEDIUM", "HARD"}, place::Wide(150));
  theme::TextField(body, "name", "Name", place::Wide(150));
  // Rows go under the list's content node, not the list itself, because the content is what
  // scrolls.
  Node& rows = theme::ScrollList(body, "list", place::Wide(420), 20)->content().node();
  for (const char* icon : {"ui/restart", "ui/info", "ui/clock", "ui/lock"}) theme::ListRow(rows, icon, icon);
}

using Gallery = EngineTest;

// Runs the three pages at each display size. The size is set before the page's canvas is created,
// so the layout is made for that size from the start.
TEST_F(Gallery, EveryTextFitsAndEveryButtonIsLargeEnoughAtEverySize) {
  for (const driver::Display& display : driver::kDisplays) {
    SetScreen(display.width, display.height);
    for (const auto& [name, layout] :
         {std::pair{"buttons", &ButtonsPage}, {"dialog", &DialogPage}, {"fields", &FieldsPage}}) {
      Node& page = AddCanvas(SceneRoot(), "page", 0);
      theme::Backdrop(page, Color::Hex(0x55CDBF), Color::Hex(0x2F93AD));
      Build([&] { layout(page); });
      // Lets entrance animations and layout settle, so that the check measures final sizes.
      Wait(0.6);
      driver::ExpectPresentable(*this, name);
      // Without this the next page would be checked together with the pieces of this one.
      page.Destroy();
    }
  }
}

}  // namespace
}  // namespace game
