// The full-screen dimming under panels, raised and lowered through static events. Raises do not nest.
#pragma once

#include "core/prelude.hpp"

namespace game {

enum class OverlayType { DEFAULT = 0, LEVEL_COMPLETE = 1 };

class Overlay final : public Component {
 public:
  static inline Event<OverlayType> OPEN;
  static inline Event<> CLOSE;
  static inline Event<int> CHANGE;
  static inline Event<> RESTORE;
  static inline Global<bool> isOn;

  struct Parts {
    Ref<Image> img;
    Ref<Canvas> canvas;
    Color defaultColor;
    Color levelCompleteColor;
  };
  explicit Overlay(const Parts& parts) : _parts(parts) {}

  void Open(OverlayType type = OverlayType::DEFAULT);
  void Close();
  void ChangeLayer(int order);
  void RestoreLayer();
  Color GetOVerlayColor(OverlayType type) const;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Fade(float from, float to);
  Routine FadeRoutine(float from, float to);

  Parts _parts;
  RoutineHandle _stateaction;
  // Starts true so that the first `Close` runs.
  bool _isOpened = true;
};

}  // namespace game
