// The small caption that says a tutorial is running.
#pragma once

#include <string>

#include "core/prelude.hpp"
#include "tutorial/tutorial_type.hpp"

namespace game {

class ReferenceUI;

// ShowOnce allows one timed showing for the life of the component; BetweenStages has no time
// limit.
enum class TutorialLabelDisplay { None, ShowOnce, BetweenStages };

class TutorialLabel final : public Component {
 public:
  static constexpr float TutorialLabelSpeed = 0.35f;
  // Seconds before ShowOnce hides the caption; BetweenStages ignores it.
  static constexpr float LabelLifeTime = 1.4f;

  explicit TutorialLabel(Ref<ReferenceUI> caption) : _tutorialLabel(caption) {}

  void StartTutorialLabel(TutorialType type, float delay);
  void StopTutorialLabel();
  // For a new board.
  void UpdateTutorialLabel();
  // Adds the stage number only while StaysUp() is true, and then needs a ScenarioRunner.
  std::string GetTutorialLabelText(TutorialType type) const;
  static std::string GetTutorialName(TutorialType type);
  bool StaysUp() const { return displayType == TutorialLabelDisplay::BetweenStages; }

  TutorialLabelDisplay displayType = TutorialLabelDisplay::ShowOnce;

 private:
  void OnCreate() override;
  Routine Display(TutorialType type, float delay);
  Routine DisplayAfterBooster(TutorialType type);

  Ref<ReferenceUI> _tutorialLabel;
  // Set when the caption really comes up, not when it is asked for, and not reset afterwards.
  bool _wasLabelShown = false;
};

}  // namespace game
