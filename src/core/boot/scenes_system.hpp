// Every change of scene goes through here.
#pragma once

#include <memory>

#include "core/boot/scene.hpp"
#include "core/prelude.hpp"

namespace engine {
struct SceneLoad;
}

namespace game {

class ScenesSystem final : public Object {
 public:
  ScenesSystem();

  // Raises both events at once; `SceneActivated` comes again when the scene has changed, at the end of the frame.
  void LoadScene(Scene scene);
  std::shared_ptr<SceneLoad> LoadSceneAsync(Scene scene, bool allowSceneActivation);
  Scene CurrentScene() const { return _currentScene; }

  static Scene GetFirstScene();
  // A new player starts in a level and first sees the map when its tutorial is due.
  static bool IsTutorialScene();
  static int GetCurrentLevelOnInit();

  Event<Scene> SceneLoaded;
  Event<Scene> SceneActivated;

 private:
  Scene _currentScene = Scene::Loading;
};

}  // namespace game
