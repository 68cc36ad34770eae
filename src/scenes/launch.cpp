/*
 * Connects the kit, the scene registry and the builders of the four scenes. Each scene is
 * registered as a function under its name, and all are registered before the first load asks for
 * one by name.
 */
#include "scenes/launch.hpp"

#include "audio/audio_manager.hpp"
#include "core/boot/scene.hpp"
#include "core/game.hpp"
#include "engine/scene/scenes.hpp"
#include "kit/pellora.hpp"
#include "scenes/editor_scene.hpp"
#include "scenes/menu/menu_scene.hpp"
#include "scenes/puzzle/puzzle_scene.hpp"
#include "ui/frame/loading_transition_view.hpp"

namespace game {
namespace {

struct PelloraApp {
  static void init(const kit::PelloraConfig& config) {
    kit::Pellora::init(config);
    // Read after `init`, which is given the config. Only an exact 0 hides the banner; any other
    // value leaves it as the kit set it.
    if (kit::Pellora::gameConfig().banner_enabled == 0) kit::Pellora::hideBanner();
  }
};

void BuildLoadingScene() {
  Node::Create(Game::kTypeName).Add<Game>();
  BuildAudioManager();
  BuildLoadingScreen();
}

}  // namespace

void Launch(const kit::Setup& setup) {
  PelloraApp::init(setup);
  scenes::Register(ScenesHelper::LoadingSceneName, BuildLoadingScene);
  scenes::Register(ScenesHelper::MenuSceneName, [] { BuildMenuScene(); });
  scenes::Register(ScenesHelper::PuzzleSceneName, [] { BuildPuzzleScene(); });
  scenes::Register(ScenesHelper::EditorSceneName, [] { BuildEditorScene(); });
  scenes::Load(ScenesHelper::LoadingSceneName);
}

}  // namespace game
