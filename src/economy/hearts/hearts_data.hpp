// The saved clocks of hearts. The count itself is in the wallet.
#pragma once

#include "core/data/saveable_data.hpp"
#include "core/prelude.hpp"

namespace game {

class IHeartsData {
 public:
  // Seconds that the next heart still needed at the play session's end time; 0 is a whole period.
  float Cooldown = 0;
  // The earliest next advert refill, in seconds since launch.
  float HeartsForAdNextTime = 0;
};

class HeartsData final : public Object, public IHeartsData, public SavedPart<HeartsData> {};

}  // namespace game
