/*
 * Loads scenes by name, tells listeners about it and picks the scene that follows the boot. The
 * current scene is updated only from the engine's `activeChanged`, not by the load calls.
 */
#include "core/boot/scenes_system.hpp"

#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "engine/scene/scenes.hpp"
#include "tutorial/tutorial_master.hpp"
#include "tutorial/upgrades/tutorial_upgrades.hpp"

namespace game {

ScenesSystem::ScenesSystem() {
  scenes::activeChanged.Add(this, [this](const std::string& name) {
    _currentScene = ScenesHelper::GetTypeByName(name);
    SceneActivated(_currentScene);
  });
}

void ScenesSystem::LoadScene(Scene scene) {
  scenes::Load(ScenesHelper::GetNameByType(scene));
  SceneLoaded(scene);
  // Listeners called from here can still read the previous scene from CurrentScene.
  SceneActivated(scene);
}

std::shared_ptr<SceneLoad> ScenesSystem::LoadSceneAsync(Scene scene, bool allowSceneActivation) {
  auto operation = scenes::LoadAsync(ScenesHelper::GetNameByType(scene), allowSceneActivation);
  operation->completed.Add(this, [this, scene] { SceneLoaded(scene); });
  return operation;
}

Scene ScenesSystem::GetFirstScene() { return IsTutorialScene() ? Scene::Puzzle : Scene::Menu; }

bool ScenesSystem::IsTutorialScene() {
  // With a start level of 5, levels 0 to 4 open the puzzle and level 5 opens the menu.
  return TutorialMaster::IsTutorialEnabled() &&
         GetCurrentLevelOnInit() < Tutorial_Upgrades::GetUpgradeTutorialStartLevel();
}

int ScenesSystem::GetCurrentLevelOnInit() {
  // Before the profile is loaded, the saved counter stands in for it.
  if (Game::IsInstanceAlive() && Game::Instance()->HasData()) return Game::Instance()->Data().Profile().CampaignLevel();
  return V::GetCount(A::CURRENT_LEVEL);
}

}  // namespace game
