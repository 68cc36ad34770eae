// The boosters' tutorials: each reveals its button, makes sure of a charge and waits for the press.
#pragma once

#include "perks/boosters/booster_type.hpp"
#include "tutorial/hints/camera_overlay.hpp"
#include "tutorial/puzzle/tutorial.hpp"

namespace game {

class Booster_label;
class FingerAnim;

class Tutorial_Booster : public Tutorial {
 public:
  struct Lesson {
    TutorialType type;
    BoosterType boosterType;
    // As in the unlock table.
    std::string boosterName;
    // The tiles that must have gone to the belt first.
    int requiredActions;
    // What stays bright when there is no spotlight.
    CameraOverlay::OverlayObj bright;
  };
  explicit Tutorial_Booster(Lesson lesson) : Tutorial(lesson.type), _lesson(std::move(lesson)) {}

  const std::string& boosterName() const { return _lesson.boosterName; }
  bool ConditionsMet() override { return HoldBoardAfter(_lesson.requiredActions); }
  void TutorialToggle(bool value) override;
  void FingerAnimToggle(bool value) override;
  void CameraOverlayToggle(bool value) override;
  void EnableSceneObject() override;

  Vec2 fingerOffsetPos{40, -30};

 private:
  Ref<Booster_label> Label() const;
  void Begin(Booster_label& label);
  void End(Booster_label& label);
  // A perk's freeze is lifted for the length of the tutorial.
  void UnfreezeBoosters();
  void FreezeBoosters();
  Routine StopBoosterTutorial(bool success);

  Lesson _lesson;
  bool _wasBoosterFrozen = false;
  Tween _backgroundReturn;
};

class Tutorial_Booster_Shuffle final : public Tutorial_Booster {
 public:
  Tutorial_Booster_Shuffle()
      : Tutorial_Booster(
            {TutorialType::BOOSTER_SHUFFLE, BoosterType::SHUFFLE, "shuffle", 0, CameraOverlay::OverlayObj::PUZZLE}) {}
};

class Tutorial_Booster_Undo final : public Tutorial_Booster {
 public:
  Tutorial_Booster_Undo()
      : Tutorial_Booster({TutorialType::BOOSTER_UNDO, BoosterType::UNDO, "undo", 1, CameraOverlay::OverlayObj::BELT}) {}
};

// Afterwards it also shows, once nothing else is left, that the moved tiles can be tapped back.
class Tutorial_Booster_Move final : public Tutorial_Booster {
 public:
  explicit Tutorial_Booster_Move(Ref<FingerAnim> anim)
      : Tutorial_Booster({TutorialType::BOOSTER_MOVE, BoosterType::ERASE, "erase", 2, CameraOverlay::OverlayObj::BELT}),
        _anim(anim) {}

 private:
  void OnUpdate() override;
  void StartStackFingerTutorial(const Puzzle& board);

  Ref<FingerAnim> _anim;
  bool fingerAnimShowed = false;
};

}  // namespace game
