// The word of praise between the stages of the first level, which waits for a tap.
#pragma once

#include "core/prelude.hpp"

namespace game {

class ReferenceUI;

class TutorialIntermission final : public Component {
 public:
  // After the tap, the screen stays this long.
  static constexpr float kLeavingDelay = 0.35f;

  struct Parts {
    Ref<ReferenceUI> stageComplete;
    Ref<ReferenceUI> endTextRef;
    // Covers the screen; only its plate is seen.
    Ref<ReferenceUI> btnContinue;
    Ref<ReferenceUI> continuePlate;
    Ref<Text> heading;
    Ref<Text> intermissionText;
  };
  explicit TutorialIntermission(const Parts& parts) : _parts(parts) {}

  void Show(int stagesFinished, float delay);
  void Hide();

 private:
  void ContinueButtonToggle(bool value);

  Parts _parts;
};

// Hops in an arc to (2, 2) whenever it is switched on, each time from where it was laid out.
class Tutorial_Mocking_Bird final : public Component {
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Vec3 _takeOff{};
};

}  // namespace game
