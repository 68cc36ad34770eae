// The remote configuration's JSON texts as typed records, parsed once when the root initialises.
#pragma once

#include <memory>

#include "core/config/remote_settings.hpp"
#include "core/prelude.hpp"

namespace game {

class BoostersSettings;
struct BackpackRemindersSettings;
struct EndLevelSettings;
struct HeartSystemData;
struct LevelCompleteGemReward;
struct PerksRemindersSettings;
struct PerksSettings;
struct ProgressionRewardsSettings;
struct PuzzleSettings;
struct RateAppSettings;
struct StartNewLocationSettings;
struct StoreSettings;
struct TileModificationSettings;
struct TilesRemindersSettings;
struct VIPSettings;

class Settings final : public Object {
 public:
  Settings();
  ~Settings() override;

  // Its JSON texts all parse: a damaged one has been reported and replaced by the built-in text.
  IRemoteSettings& Remote() const;
  const HeartSystemData& Hearts() const;
  const VIPSettings& Vip() const;
  const BackpackRemindersSettings& BackpackReminders() const;
  const PerksRemindersSettings& PerksReminders() const;
  const TilesRemindersSettings& TilesReminders() const;
  const TileModificationSettings& TileModification() const;
  const PuzzleSettings& Puzzle() const;
  const StartNewLocationSettings& StartNewLocation() const;
  const StoreSettings& Store() const;
  const game::RateAppSettings& RateAppSettings() const;
  const ProgressionRewardsSettings& ProgressionReward() const;
  const PerksSettings& Perks() const;
  const BoostersSettings& Boosters() const;
  const LevelCompleteGemReward& GemReward() const;
  const EndLevelSettings& EndLevel() const;

 private:
  struct Records;
  std::unique_ptr<Records> _records;
};

}  // namespace game
