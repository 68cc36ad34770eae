// The framed dialog with a ribbon and a close button. It is as high as what is put into it.
#pragma once

#include "ui/theme/buttons.hpp"

namespace game::theme {

struct DialogOptions {
  std::string name = "dialog";
  std::string title;
  // Of the ribbon.
  Tone tone = Tone::Blue;
  float width = 1060;
  bool closeButton = true;
  Behaviour closeBehaviour = Behaviour::Guarded;
  // Brings its own dimming, which stops touches: for dialogs that do not raise the overlay.
  bool dim = false;
};

struct DialogView {
  // Fills the parent and has a canvas group: the panel's component goes here. It starts active.
  Ref<Node> root;
  // The sheet with the ribbon and the close button.
  Ref<Node> frame;
  Ref<Text> title;
  // Two columns: content above, buttons below.
  Ref<Node> body;
  Ref<Node> footer;
  ButtonView close;
  // What pops in, one after another, when a panel opens.
  Refs<Node> parts;
};

DialogView Dialog(Node& parent, const DialogOptions& options);

// A title on a slab.
Ref<Text> Ribbon(Node& parent, std::string title, Tone tone, const Place& place);

}  // namespace game::theme
