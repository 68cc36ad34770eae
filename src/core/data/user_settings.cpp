/*
 * Changes a saved switch and then raises SettingsChanged, and hands the shadow switch on to the
 * renderer's quality setting.
 */
#include "core/data/user_settings.hpp"

#include "engine/render/mesh.hpp"

namespace game {
namespace {

void ApplyShadows(bool enabled) { quality::SetShadows(enabled ? ShadowQuality::All : ShadowQuality::None); }

}  // namespace

// Loading only fills the field, so the saved shadow choice has to be applied here once.
UserSettingsModel::UserSettingsModel(UserSettings& data) : _data(data) { ApplyShadows(_data.shadows); }

void UserSettingsModel::SetupShadows(bool enabled) {
  Set(_data.shadows, enabled);
  ApplyShadows(enabled);
}

void UserSettingsModel::Set(bool& setting, bool enabled) {
  setting = enabled;
  SettingsChanged();
}

}  // namespace game
