// The levels past the end of the campaign, served from a saved pool.
#pragma once

#include "core/prelude.hpp"

namespace game {

class AllPuzzleData;
class IUserProfile;
class MasterModeData;

class MasterMode {
 public:
  // Tell the save visitor that the data has changed, and whether the master level survives that.
  static inline Global<bool> NewMasterModeDataCreated;
  static inline Global<bool> KeepMasterModeLevel;

  static bool IsMasterMode();
  static bool IsMasterModeInternal(const IUserProfile& profile);
  // -1 when no location's range fits in the campaign table.
  static int GetLastCampaingLevelIndex();
  static int GetCurrentSeason();

  // Loads the saved data, and builds anew whatever no longer matches the version or the remote configuration.
  static void InitMasterModeData(MasterModeData& data, const IUserProfile& profile, const AllPuzzleData& puzzleData);
};

}  // namespace game
