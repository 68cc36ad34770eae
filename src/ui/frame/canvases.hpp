// Components of a scene's canvases: where to find them, the safe area, and lifting one above the rest.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Canvases final : public Component {
 public:
  static inline Ref<Canvases> instance;

  Ref<Node> _canvas_UI;
  // Panels and flying objects go here.
  Ref<Node> _canvas_Panels;
  // The safe area above the panels, for dialogs made at play time.
  Ref<Node> dialogs;

 private:
  void OnCreate() override { instance = this; }
};

// Marks the node that the widgets are seen through.
class UiCam final : public Component {
 public:
  static inline Ref<UiCam> Instance;

 private:
  void OnCreate() override { Instance = this; }
};

// Keeps its rectangle below a notch.
class SafeArea final : public Component {
  void OnAttach() override;
  void OnEnable() override;
  void Fit();
};

class CanvasPrefabSettings final : public Component {
 public:
  bool applyOnAwake = true;
  int sortOrder = -1;
  bool applied = false;

  void SetLayer(int order, bool init);
  void CanvasToggle(int layer) { SetLayer(layer, false); }
  void CanvasLayerToggle(bool value);

 private:
  void OnEnable() override;

  Ref<Canvas> _c;
};

// While its node is active, the tutorial's cameras stop drawing above the overlay.
class UI_Override_Overlay_Cam final : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
