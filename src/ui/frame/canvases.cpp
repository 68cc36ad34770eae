/*
 * Fits the safe area to the screen, sets the sort order of single canvases, and holds back the
 * tutorial's camera overlay while a certain node is active. `SafeArea` fits itself on enabling and
 * again whenever its parent is resized.
 */
#include "ui/frame/canvases.hpp"

#include "core/config/remote_settings.hpp"
#include "core/config/settings.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "engine/scene/input.hpp"
#include "engine/widgets/canvas.hpp"
#include "tutorial/hints/camera_overlay.hpp"
#include "tutorial/tutorial_master.hpp"

namespace game {

void SafeArea::OnAttach() {
  RectOf(*node().parent()).resized.Bind(this, [this] { Fit(); });
}

void SafeArea::OnEnable() { Fit(); }

void SafeArea::Fit() {
  float share = std::trunc(screen::SafeArea().size().y) / screen::Size().y;
  // The larger share wins, and until the game is ready only the device's own counts. A safe height
  // of 2100 on a screen of 2400 gives 0.875; a remote threshold of 0.9 raises the band to 0.9 of
  // the canvas height.
  if (Game::IsReady()) share = std::max(share, Game::Instance()->Settings().Remote().Header_position_threshold());
  RectOf(node()).SetPlace(place::BottomBand(std::trunc(Clamp01(share) * std::trunc(CanvasSize().y))));
}

void CanvasPrefabSettings::OnEnable() {
  if (applyOnAwake) SetLayer(sortOrder, true);
}

void CanvasPrefabSettings::SetLayer(int order, bool init) {
  _c = node().Get<Canvas>();
  if (!_c) return Logger::Warning("Canvas component missing on: " + node().name);
  // On the first set-up an order of -1 means "keep the canvas's own"; a later call applies any
  // order as given, -1 included.
  if (order != -1 || !init) _c->order = order;
  _c->overrideSorting = true;
  applied = true;
}

void CanvasPrefabSettings::CanvasLayerToggle(bool value) {
  // `_c` is unset until `SetLayer` has found a canvas, and before that the toggle does nothing.
  if (_c) _c->overrideSorting = value;
}

void UI_Override_Overlay_Cam::OnEnable() {
  CameraOverlay::isCamOverlayEnabled = false;
  if (const Ref<CameraOverlay> overlay = CameraOverlay::Instance;
      overlay && overlay->currentState != CameraOverlay::OverlayObj::NONE) {
    overlay->SetToDefault();
  }
  if (TutorialMaster::Instance) TutorialMaster::Instance->DebugTutorialCameraToggle(false);
}

void UI_Override_Overlay_Cam::OnDisable() {
  CameraOverlay::isCamOverlayEnabled = true;
  if (const Ref<CameraOverlay> overlay = CameraOverlay::Instance;
      overlay && overlay->currentState != CameraOverlay::OverlayObj::NONE) {
    overlay->On(overlay->currentState);
  }
  if (TutorialMaster::Instance) TutorialMaster::Instance->DebugTutorialCameraToggle(true);
}

}  // namespace game
