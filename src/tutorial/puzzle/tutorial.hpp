// One tutorial of the puzzle scene. The director runs its start sequence by switching these parts on in turn.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "core/text/text_style.hpp"
#include "tutorial/tutorial_type.hpp"

namespace game {

class Puzzle;

struct TutorialTxtParameters {
  float fontSize = 46;
  float containerYPos = 750;
  float containerAppearSpeed = 0.3f;
  float containerWidth = 1242;
  float containerHeight = 211.9f;
  float containerTextWidth = 900;
  TEXT_STYLE textStyle = TEXT_STYLE::SENTENCE;
  bool isHighlightedFormat = false;
};

struct TutorialTxt {
  std::string text;
  std::string localizationKey;
  TutorialTxtParameters param;
  float tutorialLabelYpos = 760;
};

class Tutorial : public Component {
 public:
  static constexpr TutorialType Match3TutorialStep[] = {TutorialType::MATCH3_1, TutorialType::MATCH3_2,
                                                        TutorialType::MATCH3_3};

  explicit Tutorial(TutorialType kind) : type(kind) {}

  // May switch board input off when it answers true, so that no tile arrives while the tutorial comes up.
  virtual bool ConditionsMet() = 0;
  void IncrementInput() { ++inputCount; }
  bool IsComplete() const { return isComplete; }
  void Complete(bool success) { isComplete = isComplete || success; }

  virtual void TutorialToggle(bool value) = 0;
  virtual void FingerAnimToggle(bool /*value*/) {}
  virtual void CameraOverlayToggle(bool /*value*/) {}
  virtual void OverlayFilterToggle(bool value);
  virtual void EnableSceneObject() {}
  void SendAnalytics(int step) const;

  // Through the touch component's own flag: the board's drop-in would switch its node back on.
  static void SetBoardInput(bool on);

  const TutorialType type;
  // Whether the start sequence shows the first text.
  bool displayText = true;
  std::vector<TutorialTxt> tutorialTxt;
  float tutorialDelay = 0;
  float overlayDelay = 0.35f;
  float textDelay = 0.35f;
  float fingerAnimDelay = 0.8f;

 protected:
  static Ref<Puzzle> GetPuzzleComponent();
  // True shows that text; false only brings the box up, with whatever it holds.
  void TutorialVisualToggle(bool value, int index) const;
  // Holds the board once `required` tiles have been put on the belt.
  bool HoldBoardAfter(int required) const;

 private:
  bool isComplete = false;
  int inputCount = 0;
};

}  // namespace game
