// The tutorials' step names for analytics, and the wording of the first level's between-stage screens.
#pragma once

#include <string_view>

#include "core/prelude.hpp"
#include "tutorial/tutorial_type.hpp"

namespace game::TutorialTexts {

// Empty for a type that is never reported.
std::string_view GetTutorialStepNameString(TutorialType type);
void TrackStep(TutorialType type);

// After `currentStage` stages; outside 1 to 3 the text stays as it is. The continue prompt localises itself.
void CompleteHeaderText(int currentStage, Ref<Text> text);
void CompleteBodyText(int currentStage, Ref<Text> bodyText);

}  // namespace game::TutorialTexts
