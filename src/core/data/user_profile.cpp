/*
 * Asks MasterMode at each call, so a mode switch shows at once.
 */
#include "core/data/user_profile.hpp"

#include "level/master/master_mode.hpp"

namespace game {

int IUserProfile::CurrentLevel() const { return MasterMode::IsMasterMode() ? _masterLevel : _campaignLevel; }

}  // namespace game
