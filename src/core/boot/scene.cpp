/*
 * Translates between scenes and their names by searching one table in both directions, so a new
 * scene needs a single row.
 */
#include "core/boot/scene.hpp"

#include <fmt/format.h>

#include "core/logger.hpp"
#include "engine/data/enum_names.hpp"

namespace game::ScenesHelper {
namespace {

// `None` has no row, so asking for its name is reported as an error.
constexpr std::pair<Scene, std::string_view> kScenes[] = {
    {Scene::Loading, LoadingSceneName},
    {Scene::Menu, MenuSceneName},
    {Scene::Editor, EditorSceneName},
    {Scene::Puzzle, PuzzleSceneName},
};

}  // namespace

std::string GetNameByType(Scene scene) {
  for (const auto& [known, name] : kScenes) {
    if (known == scene) return std::string(name);
  }
  Logger::Error(fmt::format("ScenesHelper.GetNameByType(): scene by type {} not found!", engine::EnumName(scene)));
  return {};
}

// The match is exact: "Puzzle" is found, "puzzle" gives `None`.
Scene GetTypeByName(std::string_view name) {
  for (const auto& [scene, known] : kScenes) {
    if (known == name) return scene;
  }
  Logger::Error(fmt::format("ScenesHelper.GetTypeByName(): scene by name {} not found!", name));
  return Scene::None;
}

}  // namespace game::ScenesHelper
