// The five switches of the settings screen, and the model that changes them and tells everyone.
#pragma once

#include "core/data/saveable_data.hpp"
#include "core/prelude.hpp"

namespace game {

// The view for readers: it offers no way to change a switch, so changes go through
// IUserSettingsModel.
class IUserSettings {
 public:
  virtual ~IUserSettings() = default;
  virtual bool IsPuzzleHapticsEnabled() const = 0;
  virtual bool IsButtonsHapticsEnabled() const = 0;
  virtual bool AreSoundsEnabled() const = 0;
  virtual bool IsMusicEnabled() const = 0;
  virtual bool AreShadowsEnabled() const = 0;
};

// The fields are public so that the visitors can reach them through member pointers. Writing one
// directly raises no SettingsChanged and leaves the renderer's shadows as they were.
class UserSettings final : public Object, public IUserSettings, public SavedPart<UserSettings> {
 public:
  bool IsPuzzleHapticsEnabled() const override { return puzzleHaptics; }
  bool IsButtonsHapticsEnabled() const override { return buttonsHaptics; }
  bool AreSoundsEnabled() const override { return sounds; }
  bool IsMusicEnabled() const override { return music; }
  bool AreShadowsEnabled() const override { return shadows; }

  // On by default, which agrees with loading: an absent key reads as 0, and 0 means on.
  bool puzzleHaptics = true;
  bool buttonsHaptics = true;
  bool sounds = true;
  bool music = true;
  bool shadows = true;
};

class IUserSettingsModel {
 public:
  virtual ~IUserSettingsModel() = default;
  virtual const IUserSettings& Data() const = 0;
  virtual void SetupSounds(bool enabled) = 0;
  virtual void SetupMusic(bool enabled) = 0;
  virtual void SetupButtonsVibration(bool enabled) = 0;
  virtual void SetupPuzzleVibration(bool enabled) = 0;
  virtual void SetupShadows(bool enabled) = 0;

  // Raised by every setter, also when the value stays the same.
  Event<> SettingsChanged;
};

// Keeps no copy of the switches: a setter writes straight into the UserSettings it was given, and
// the value is stored when that part is next saved.
class UserSettingsModel final : public Object, public IUserSettingsModel {
 public:
  explicit UserSettingsModel(UserSettings& data);

  const IUserSettings& Data() const override { return _data; }
  void SetupSounds(bool enabled) override { Set(_data.sounds, enabled); }
  void SetupMusic(bool enabled) override { Set(_data.music, enabled); }
  void SetupButtonsVibration(bool enabled) override { Set(_data.buttonsHaptics, enabled); }
  void SetupPuzzleVibration(bool enabled) override { Set(_data.puzzleHaptics, enabled); }
  // Defined apart from the other setters because it must also reach the renderer.
  void SetupShadows(bool enabled) override;

 private:
  // `setting` has to be a field of `_data`, or listeners would be told of a change that Data()
  // does not show.
  void Set(bool& setting, bool enabled);

  // Not owned. In Game it belongs to Data, which is built before this model and destroyed after
  // it.
  UserSettings& _data;
};

}  // namespace game
