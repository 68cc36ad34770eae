/*
 * Builds the canvases that frame a scene under one `ui` node: hud, vignette, overlay, panels,
 * dialogs and curtain, each with its own sort order constant passed in. The caller gets the hud,
 * panels and dialogs as safe areas to fill. The same nodes are then published through `Canvases`,
 * for code that does not hold the frame.
 */
#include "ui/frame/screen_frame.hpp"

#include "ui/frame/canvases.hpp"
#include "ui/frame/screen_points.hpp"
#include "ui/frame/transition.hpp"
#include "ui/panels/overlay.hpp"
#include "ui/panels/vignette.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

// Returns the inner safe area; the canvas itself is its parent.
Node& SafeCanvas(Node& root, std::string name, int order) {
  return AddRect(AddCanvas(root, std::move(name), order), "safe_area").Add<SafeArea>()->node();
}

void BuildDimming(Node& root) {
  Node& vignette = AddCanvas(root, "vignette", order::kOverlay);
  // Starts at alpha 0, so the edges are unseen until something raises it.
  const Ref<Image> edges = vignette.Add<Image>(Picture("ui/vignette"), kWhite.WithAlpha(0));
  edges->mode = Image::Mode::Stretch;
  vignette.Add<Vignette>(edges, vignette.Get<Canvas>());

  Node& overlay = AddCanvas(root, "overlay", order::kOverlay);
  overlay.Add<Overlay>({.img = overlay.Add<Image>(Picture(), kClear),
                        .canvas = overlay.Get<Canvas>(),
                        .defaultColor = theme::kDimming,
                        .levelCompleteColor = Lerp(theme::kNight, theme::kDeepViolet, 0.3f).WithAlpha(0.92f)});
}

Ref<Transition> BuildCurtain(Node& root) {
  Node& canvas = AddCanvas(root, "curtain", order::kCurtain);
  // Built closed, so a scene starts behind shut doors.
  const ShopFront front = BuildShopFront(canvas, true);
  const Ref<Transition> curtain = canvas.Add<Transition>(front);
  // The slot is 460 by 48, so insets of 10 leave a fill of 440 by 28, hidden at first.
  curtain->fill = theme::RoundBox(*front.letterSlot, place::Fill(Insets::All(10)), theme::kYellow);
  curtain->fill->node().SetActive(false);
  return curtain;
}

}  // namespace

ScreenFrame BuildScreenFrame() {
  Node& root = Node::Create("ui");
  root.Add<UiCam>();
  ScreenFrame frame;
  frame.hud = SafeCanvas(root, "hud", order::kHud);
  BuildDimming(root);
  frame.panels = SafeCanvas(root, "panels", order::kPanels);
  frame.dialogs = SafeCanvas(root, "dialogs", order::kDialogs);
  frame.curtain = BuildCurtain(root);
  frame.points = BuildScreenPoints(*frame.panels);

  const Ref<Canvases> canvases = root.Add<Canvases>();
  // The hud and the panels are published as whole canvases, one level above their safe areas, but
  // the dialogs as the safe area itself.
  canvases->_canvas_UI = frame.hud->parent();
  canvases->_canvas_Panels = frame.panels->parent();
  canvases->dialogs = frame.dialogs;
  return frame;
}

}  // namespace game
