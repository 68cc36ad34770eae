// Asks before a level is left or restarted, and shows what that costs.
#pragma once

#include "ui/panels/panel.hpp"

namespace game {

class Panel_Reward;

class Panel_PuzzleQuit final : public Panel_Extended {
 public:
  struct Parts {
    Ref<Node> loseLife;
    Ref<Node> saveLife;
    Ref<Node> btnExit;
  };
  explicit Panel_PuzzleQuit(Parts parts) : _parts(parts) {}

  Ref<Panel_Reward> rewardPanel;
  // Raised once the player has decided.
  Event<> OnExitEvent;
  Event<> OnRestartEvent;

  void Exit();
  void Restart();
  void Dismiss();
  // Each opening takes one decision.
  bool HasDecided() const { return _decided; }
  // False while a perk saves the heart or lives are unlimited.
  bool CostsHeart() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OpenAnimation() override;
  bool Decide();

  Parts _parts;
  bool _decided = false;
};

// Takes the heart for a decision of the quit dialog.
class PanelPuzzleQuitController final : public Component {
 public:
  void OnClickExit();
  void OnClickRestart();
};

}  // namespace game
