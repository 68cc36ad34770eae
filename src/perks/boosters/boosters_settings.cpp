/*
 * Reads the unlock table from the remote JSON once, when the settings are constructed.
 */
#include "perks/boosters/boosters_settings.hpp"

#include "core/config/remote_json.hpp"

namespace game {

BoostersSettings::BoostersSettings(const IRemoteSettings& /*remote*/)
    : _unlock(ReadRemoteJson<BoostersUnlockSettings>("boostersUnlockSettings")) {}

}  // namespace game
