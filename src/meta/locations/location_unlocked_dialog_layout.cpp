/*
 * Lays out the dialog and connects its two buttons to the component that runs it. The texts and
 * the picture start empty, because their content depends on the location and is set by `Init`.
 */
#include "meta/locations/location_unlocked_dialog.hpp"
#include "ui/theme/theme.hpp"

namespace game {

Node& BuildLocationUnlockedDialog(Node& parent) {
  const auto view =
      theme::Dialog(parent, {.name = "next_location", .title = "COMPLETE!", .tone = theme::Tone::Gold, .dim = true});
  const auto description = theme::Label(*view.body, "");

  Node& stage = AddRect(*view.body, "stage", place::Wide(600));
  theme::Glow(stage, place::Centre({720, 720}));
  const auto icon = AddImage(stage, "location", place::Centre({600, 600}), {});
  // Built for both cases; `Init` switches it on for the last location and off otherwise.
  const auto lock = theme::Icon(stage, "ui/lock", place::Centre({220, 220}, {0, 40}));
  const auto name = theme::Heading(*view.body, "", {.size = theme::type::kTitle, .color = theme::kYellow});
  const auto start = theme::TextButton(*view.footer, "Let's go!", {.name = "start_location"});

  // Added after the widgets, since it takes references to them all.
  const auto dialog = view.root->Add<LocationUnlockedDialog>({.popIn = view.parts,
                                                              .startNewLocationButton = start.root,
                                                              .name = name,
                                                              .description = description,
                                                              .icon = icon,
                                                              .lock = lock->node(),
                                                              .lockedLocation = Picture("locations/coming_soon")});
  view.close.OnPress(dialog, &LocationUnlockedDialog::OnCloseButtonClick);
  start.OnPress(dialog, &LocationUnlockedDialog::OnStartNewLocationButtonClick);
  // The caller gets the root with the component on it, and still has to call `Init` before a
  // button is pressed.
  return *view.root;
}

}  // namespace game
