// The root of the saved data: loads every part when built and writes them all back at each save.
#pragma once

#include <memory>

#include "core/prelude.hpp"

namespace game {

class AnalyticsData;
class HeartsData;
class IAnalyticsData;
class IHeartsData;
class IPerksData;
class IProgressionRewardsData;
class IPuzzleData;
class IResourcesModel;
class IStoreData;
class IUserProfile;
class IVIPData;
class PerksData;
class PlaySessionData;
class ProgressionRewardsData;
class PuzzleData;
class StoreData;
class UserProfile;
class UserSettings;
class VIPData;

class IData {
 public:
  virtual ~IData() = default;
  virtual IResourcesModel& Resources() const = 0;
  virtual IUserProfile& Profile() const = 0;
  virtual IPuzzleData& Puzzle() const = 0;
  virtual IAnalyticsData& Analytics() const = 0;
  virtual IStoreData& Store() const = 0;
  virtual IVIPData& VIP() const = 0;
  virtual IProgressionRewardsData& ProgressionReward() const = 0;
  // The only way anything reaches the disk. A failure is reported, and the next save tries again.
  virtual bool Save() = 0;
};

class Data final : public Object, public IData {
 public:
  Data();
  ~Data() override;

  IResourcesModel& Resources() const override;
  IUserProfile& Profile() const override;
  IPuzzleData& Puzzle() const override;
  IAnalyticsData& Analytics() const override;
  IStoreData& Store() const override;
  IVIPData& VIP() const override;
  IProgressionRewardsData& ProgressionReward() const override;
  bool Save() override;

  const IPerksData& Perks() const;
  const IHeartsData& Hearts() const;

  UserProfile& ProfileEditable() const;
  UserSettings& UserSettingsEditable() const;
  VIPData& VIPEditable() const;
  PerksData& PerksEditable() const;
  PuzzleData& PuzzleEditable() const;
  HeartsData& HeartsEditable() const;
  StoreData& StoreEditable() const;
  AnalyticsData& AnalyticsEditable() const;
  ProgressionRewardsData& ProgressionRewardsDataEditable() const;
  game::PlaySessionData& PlaySessionData() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace game
