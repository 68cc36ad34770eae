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

 private:
  Routine Startbackpack();
  Routine StartPerkTutorial();
};

}  // namespace game
