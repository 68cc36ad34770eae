/*
 * Keeps a builder for each scene name and a queue of loads, and swaps scenes at the step that ends
 * a frame. At most one load is activated per step, in the order of request.
 */
#include "engine/scene/scenes.hpp"

#include <deque>
#include <map>
#include <stdexcept>

#include "engine/scene/global.hpp"
#include "engine/scene/templates.hpp"
#include "engine/scene/world.hpp"
#include "engine/services/services.hpp"
#include "engine/sound/mixer.hpp"

namespace engine {
namespace {

struct SceneState {
  std::map<std::string, Action, std::less<>> builders;
  std::deque<std::shared_ptr<SceneLoad>> loads;
  std::string active;
};
Global<SceneState> state;

void Activate(SceneLoad& load) {
  World::Current().UnloadScene();
  services().mixer.ForgetIdleStreams();
  scenes::unloaded();
  // Set before the build, so builders already read the new name, while listeners to `unloaded`
  // still read the old one.
  state->active = load.scene;
  Guarded([&] { Build(state->builders.at(load.scene)); });
  load.progress = 1;
  load.isDone = true;
  scenes::activeChanged(load.scene);
  load.completed();
}

}  // namespace

void scenes::Register(std::string name, Action build) { state->builders[std::move(name)] = std::move(build); }

// Starting at the held progress makes the load ready at its first step, if no other is ahead.
void scenes::Load(std::string_view name) { LoadAsync(name, true)->progress = SceneLoad::kHeldProgress; }

std::shared_ptr<SceneLoad> scenes::LoadAsync(std::string_view name, bool allowActivation) {
  if (!state->builders.contains(name)) throw std::invalid_argument("There is no scene \"" + std::string(name) + "\".");
  return state->loads.emplace_back(std::make_shared<SceneLoad>(std::string(name), 0.0f, allowActivation));
}

const std::string& scenes::ActiveName() { return state->active; }

// Scenes are built by code, so there is nothing to fetch: an asynchronous load is ready after one frame.
void detail::StepSceneLoads() {
  if (state->loads.empty()) return;
  const std::shared_ptr<SceneLoad> load = state->loads.front();
  // Tests the old value: a load at 0 is raised in this step and ready in the next.
  const bool ready = std::exchange(load->progress, SceneLoad::kHeldProgress) >= SceneLoad::kHeldProgress;
  // A load that may not activate yet also holds up those behind it.
  if (!ready || !load->allowActivation) return;
  state->loads.pop_front();
  Activate(*load);
}

}  // namespace engine
