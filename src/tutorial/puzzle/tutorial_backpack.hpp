// Has the player open the backpack and look at the perks in it; ends when it is closed again.
#pragma once

#include "tutorial/puzzle/tutorial.hpp"

namespace game {

class Tutorial_Backpack final : public Tutorial {
 public:
  Tutorial_Backpack() : Tutorial(TutorialType::BACKPACK_PERK) {}

  bool ConditionsMet() override;
  void TutorialToggle(bool value) override;
  void OverlayFilterToggle(bool value) override;

  int requiredActions = 2;
  Vec2 fingerOffsetPos{60, 30};
  // Opens the backpack for the player instead of pointing at it.
  bool open_Backpack_auto = false;

 private:
  Routine Startbackpack();
  Routine PointAtBackpack();
  Routine StartPerkTutorial();
};

}  // namespace game
