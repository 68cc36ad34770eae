// Scenes by name. A scene is a function that builds its nodes; a change happens at the end of a frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/event.hpp"

namespace engine {

struct SceneLoad {
  static constexpr float kHeldProgress = 0.9f;

  std::string scene;
  // Stops at `kHeldProgress` while activation is not allowed.
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
  Event<> completed;
};

namespace scenes {

void Register(std::string name, Action build);
// Both throw for an unknown name.
void Load(std::string_view name);
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, bool allowActivation);
const std::string& ActiveName();

// Raised between the end of one scene and the building of the next.
inline Event<> unloaded;
// Raised once the new scene's create and enable hooks have run, before its start hooks.
inline Event<const std::string&> activeChanged;

}  // namespace scenes

namespace detail {
void StepSceneLoads();
}

}  // namespace engine
