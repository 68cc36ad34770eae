// The first level's lesson: three alike make a match. Its finger shows a free tile once in every stage.
#pragma once

#include "tutorial/puzzle/tutorial.hpp"

namespace game {

class FingerAnim;

class Tutorial_Match3 final : public Tutorial {
 public:
  explicit Tutorial_Match3(Ref<FingerAnim> anim) : Tutorial(TutorialType::MATCH3), _anim(anim) {}

  bool ConditionsMet() override { return true; }
  void TutorialToggle(bool value) override;
  void FingerAnimToggle(bool value) override;
  void CameraOverlayToggle(bool value) override;
  void ResetCanShowFingerAnim() { _canShowFingerAnim = true; }

 private:
  void OnUpdate() override;
  void StartFingerTapAnimation(const Puzzle& board);
  void Match3PuzzleSolved();

  Ref<FingerAnim> _anim;
  bool _canShowFingerAnim = true;
};

}  // namespace game
