// Why an amount changed. Every change of the wallet names one, and analytics reports it.
#pragma once

#include <boost/describe/enum.hpp>

namespace game {

BOOST_DEFINE_ENUM_CLASS(ResourceFlow, NONE, HEART_REFILL, HEART_RECHARGED, GLASS_USED, PLAY_ON, SKIP_STAGE,
                        BOOSTER_PANEL, TILE_MATCH, PERK_REWARD, PERK_NEGATIVE, LEVEL_COMPLETE, UPGRADE, CUSTOMIZATION,
                        DEBUG, INAPP, VIP, INITIAL_VALUE, BOOSTER_PERK_BAG, BOOSTER_TUTORIAL, HEART_LOST_EXIT,
                        SPYGLASSES_REFILL, PERK_SELECTION, PERK_BAG_CLEAR_WIN, PERK_BAG_CLEAR_LOSE, HEART_LOST_FOCUS,
                        HEART_RESTORE_FOCUS, HEART_LOST_RESTART, HEART_REFILL_AD, CHEST_REWARD)

}  // namespace game
