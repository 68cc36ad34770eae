// Leads the player through the first upgrade: each frame it looks at what is open and points at the next thing to
// press.
#pragma once

#include "core/prelude.hpp"
#include "tutorial/tutorial_type.hpp"

namespace game {

class FingerAnim;

class Tutorial_Upgrades final : public Component {
 public:
  static constexpr float delayBeforeAnim = 0.25f;

  // Also answers before the game's models exist.
  static int GetUpgradeTutorialStartLevel();
  static bool IsUpgradeTutorialLevel();
  static bool IsUpgradeTutorial();
  // Done, or beyond the player's means.
  static bool IsUpgradeTutorialCompleted();
  static void SendAnalytics(TutorialType type);

  explicit Tutorial_Upgrades(Ref<FingerAnim> anim) : _anim(anim) {}

 private:
  void OnUpdate() override;
  bool IsTutorialInterupted();
  void ScreenStep();
  void PanelStep();
  void CustomizationStep();
  void PointAt(Ref<Node> target, Vec2 offset);

  Ref<FingerAnim> _anim;
};

}  // namespace game
