/*
 * Assembles a sheet that grows with its content: a stack arranges the body and the footer, while
 * the ribbon and the close button hang on its edges outside that layout. Callers fill the two
 * columns through the returned view.
 */
#include "ui/theme/dialog.hpp"

#include "engine/widgets/canvas.hpp"
#include "engine/widgets/layout.hpp"

namespace game::theme {
namespace {

constexpr Insets kPadding{84, 104, 84, 150};
constexpr float kRibbonHeight = 190;
constexpr float kRibbonIndent = 135;
constexpr Vec2 kCloseSize{124, 132};

}  // namespace

Ref<Text> Ribbon(Node& parent, std::string title, Tone tone, const Place& place) {
  Node& ribbon = Slab(parent, place, tone)->node();
  ribbon.name = "ribbon";
  return Heading(ribbon, std::move(title), {type::kTitle, place::Fill({40, Plate::kLip + 6, 40, 6})});
}

DialogView Dialog(Node& parent, const DialogOptions& options) {
  DialogView dialog;
  dialog.root = AddRect(parent, options.name);
  dialog.root->Add<CanvasGroup>();
  if (options.dim) TouchBlocker(*dialog.root).Get<Image>()->color = kDimming;

  Node& frame = Sheet(*dialog.root, place::Centre({options.width, 0}));
  dialog.frame = frame;
  dialog.parts = {frame};
  // Keeps a decoration out of the frame's stack, so it takes no room among the columns. The order
  // of the calls is the order of `parts`: frame, ribbon, close button.
  const auto decorate = [&](Node& part) {
    RectOf(part).IgnoreLayout();
    dialog.parts.emplace_back(part);
  };
  dialog.body = AddColumn(frame, "body", place::Wide(0), {.spacing = kGap, .fit = true});
  dialog.footer = AddColumn(frame, "footer", place::Wide(0), {.spacing = kGap, .fit = true});
  // The default width of 1060 leaves a ribbon of 1060 - 270 = 790.
  const Vec2 ribbonSize{options.width - 2 * kRibbonIndent, kRibbonHeight};
  dialog.title = Ribbon(frame, options.title, options.tone, place::On(anchor::kTop, ribbonSize));
  // Ribbon returns its text, so the slab to decorate is the text's parent.
  decorate(*dialog.title->node().parent());
  if (options.closeButton) {
    dialog.close = CloseButton(frame, place::On(anchor::kTopRight, kCloseSize, {-34, -44}), options.closeBehaviour);
    decorate(*dialog.close.root);
  }
  // The frame starts with a height of 0; this fitting stack is what gives it its height.
  frame.Add<Stack>(Stack::Direction::Column, StackOptions{.spacing = kGap + 8, .padding = kPadding, .fit = true});
  return dialog;
}

}  // namespace game::theme
