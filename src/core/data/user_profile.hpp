// The player's progress counters. Levels count from 0.
#pragma once

#include "core/data/saveable_data.hpp"
#include "core/prelude.hpp"

namespace game {

class IUserProfile {
 public:
  virtual ~IUserProfile() = default;

  int CampaignLevel() const { return _campaignLevel; }
  int MasterLevel() const { return _masterLevel; }
  // The level being played: the master level in master mode, else the campaign level.
  int CurrentLevel() const;
  int MasterPoolIndex() const { return _masterPoolIndex; }
  // Not saved.
  int CompletedLevelsAfterGameStart() const { return _completedLevelsAfterGameStart; }
  // The campaign level of the last rate prompt; 0 for never.
  int LastTimeRateAppWasDisplayed() const { return _lastTimeRateAppWasDisplayed; }
  int AppRated() const { return _appRated; }

 protected:
  int _campaignLevel = 0;
  int _masterLevel = 0;
  int _masterPoolIndex = 0;
  int _completedLevelsAfterGameStart = 0;
  int _lastTimeRateAppWasDisplayed = 0;
  int _appRated = 0;
};

class UserProfile final : public Object, public IUserProfile, public SavedPart<UserProfile> {
 public:
  void SetCampaignLevel(int level) { _campaignLevel = level; }
  void SetMasterLevel(int level) { _masterLevel = level; }
  void SetMasterPoolIndex(int index) { _masterPoolIndex = index; }
  void SetCompletedLevelsAfterGameStart(int count) { _completedLevelsAfterGameStart = count; }
  void SetLastTimeRateAppWasDisplayed(int level) { _lastTimeRateAppWasDisplayed = level; }
  void SetAppRated(int rated) { _appRated = rated; }
};

}  // namespace game
