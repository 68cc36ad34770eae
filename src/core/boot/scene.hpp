// The game's scenes and their names.
#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <string_view>

namespace game {

enum class Scene { None = -1, Loading, Menu, Editor, Puzzle };
BOOST_DESCRIBE_ENUM(Scene, None, Loading, Menu, Editor, Puzzle)

namespace ScenesHelper {

inline constexpr char LoadingSceneName[] = "LoadingScreen";
inline constexpr char MenuSceneName[] = "MainMenu";
inline constexpr char EditorSceneName[] = "Editor";
inline constexpr char PuzzleSceneName[] = "Puzzle";

// Both report what they do not know, and answer with the empty text or `None`.
std::string GetNameByType(Scene scene);
Scene GetTypeByName(std::string_view name);

}  // namespace ScenesHelper
}  // namespace game
