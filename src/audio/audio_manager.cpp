/*
 * Keeps the music, the ambience and the pooled sources in line with the current scene and the
 * player's switches. The volumes are set on creation, on a scene load and on a settings change.
 * The late update then passes the music volume on to the switcher.
 */
#include "audio/audio_manager.hpp"

#include "audio/ambient_sound_controller.hpp"
#include "audio/the.hpp"
#include "core/boot/scenes_system.hpp"
#include "core/data/a.hpp"
#include "core/data/user_settings.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "engine/render/camera.hpp"
#include "engine/sound/audio_source.hpp"
#include "meta/diorama/location_data.hpp"

namespace game {
namespace {

constexpr float kMusicStartDelay = 0.15f;

}  // namespace

void AudioManager::OnCreate() {
  Instance = this;
  node().Persist();
  SetupVolume();
}

void AudioManager::OnEnable() {
  if (!Game::IsInstanceAlive()) return;
  Game::Instance()->ScenesSystem().SceneLoaded.Add(this, &AudioManager::OnSceneLoaded);
  // Settings can be followed only once the game is ready; until then the subscription waits for
  // Initialized.
  if (Game::IsReady()) return FollowSettings();
  Game::Instance()->Initialized.Add(this, &AudioManager::FollowSettings);
}

void AudioManager::OnUpdate() {
  _pool.FreeEnded();
  if (const Ref<Camera> camera = Camera::main) {
    AudioListener::Instance->node().SetPosition(camera->node().position());
    AudioListener::Instance->node().SetRotation(camera->node().rotation());
  }
}

void AudioManager::OnLateUpdate() { The::Switcher().FollowMusicVolume(FinalMusicVolume()); }

void AudioManager::FollowSettings() {
  Game::Instance()->UserSettingsModel().SettingsChanged.Add(this, &AudioManager::SetupVolume);
  SetupVolume();
}

void AudioManager::OnSceneLoaded(Scene scene) {
  _pool.Forget();
  SetupVolume();
  // Must come before the music starts: it clears the switcher's map flag, which StartLocationMusic
  // then sets.
  The::Switcher().OnSceneLoaded();
  if (scene == Scene::Menu) The::Switcher().StartLocationMusic();
  if (scene == Scene::Puzzle) The::Switcher().StartPuzzleMusic();
}

void AudioManager::SetupVolume() {
  // The loading screen makes sounds before the settings are loaded. The store keeps each switch inverted.
  const IUserSettings* settings = Game::IsReady() ? &Game::Instance()->UserSettingsModel().Data() : nullptr;
  // Without settings, a stored 1 means off and gives volume 0, and another value gives volume 1.
  SetupMusicVolume(settings ? settings->IsMusicEnabled() : V::GetInt(A::MUSIC) != 1);
  const bool sounds = settings ? settings->AreSoundsEnabled() : V::GetInt(A::SOUNDS) != 1;
  soundVolume = sounds ? 1 : 0;
  _parts.amb_snd_Cntrl->SetAudible(sounds);
}

void AudioManager::SetupMusicVolume(bool on) {
  // Set first, because FinalMusicVolume on the way to the source reads it.
  musicVolume = on ? 1 : 0;
  // The mixer glides to a new volume, so the switch makes no click.
  _parts.music->SetVolume(FinalMusicVolume());
}

void AudioManager::MusicStart(const LocationData& location) {
  // The exchange records the new id and yields the old one, so a repeated location returns before
  // its clips are restarted.
  if (std::exchange(last_loc, location.location_id) == location.location_id) return;
  _parts.music->clip = AudioClip(location.locationMusic);
  _parts.music->PlayDelayed(kMusicStartDelay);
  _parts.amb_snd_Cntrl->PlayAirLoop(AudioClip(location.locationAmbient));
}

void AudioManager::ResumeLocationMusic() {
  // The check keeps a theme that is already sounding from being started again.
  if (!_parts.music->IsPlaying()) _parts.music->Play();
}

void AudioManager::SetAmbienceActive(bool active) { _parts.amb_snd_Cntrl->node().SetActive(active); }

}  // namespace game
