// Leads the player through the first upgrade, by pointing at the next thing to press on whatever screen is open.
#pragma once

#include "core/prelude.hpp"
#include "tutorial/tutorial_type.hpp"

namespace game {

class FingerAnim;
class Upgrade_Individual_Module;

enum class UpgradeTutorialSteps { PURCHASE, CUSTOMIZE, PLAY_PUZZLE };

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
  static UpgradeTutorialSteps CurrentStep();
  void OnUpdate() override;
  bool IsTutorialInterupted();
  void SetSelectedUpgrade();
  void ScreenStep();
  void PanelStep();
  void CustomizationStep();
  void PointAt(Ref<Node> target, Vec2 offset);

  Ref<FingerAnim> _anim;
  Ref<Upgrade_Individual_Module> _selectedUpgrade;
};

}  // namespace game
