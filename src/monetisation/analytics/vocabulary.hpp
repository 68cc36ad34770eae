// The words of the analytics events. Whoever reads the events relies on each of them, odd spellings included.
#pragma once

#include <string>
#include <string_view>

#include "monetisation/analytics/level_complete_type.hpp"
#include "monetisation/analytics/screen_type.hpp"

namespace game {

enum class ButtonType;
enum class ResourceFlow;

namespace ScreenTypes {
std::string GetTypeName(ScreenType screen);
ScreenType GetScreenTypeByButtonType(ButtonType button);
// Of the scene on show, in lower case; empty in a scene that has none.
std::string GetLocationName();
}  // namespace ScreenTypes

namespace LevelCompleteOutcome {
// 2 for a win, 1 for giving up with no heart left, else 0.
int GetFailedAnalyticsIndex(LevelCompleteType type, int hearts);
std::string_view GetFailedAnalyticsMessage(LevelCompleteType type);
}  // namespace LevelCompleteOutcome

namespace ResourceFlowDetails {
std::string_view GetFlowDetails(ResourceFlow flow);
}

}  // namespace game
