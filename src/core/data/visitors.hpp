// The three visitors: from and to the preference store, and from the JSON that the patterns and master mode keep.
#pragma once

#include "core/data/saveable_data.hpp"

namespace game {

// Covers the parts kept under single preference keys. The puzzles and master mode are not
// overridden and so throw; LoadFromJsonVisitor takes those two. The using-declaration keeps the
// inherited overloads visible, which the overrides would otherwise hide.
class LoadFromPreferencesVisitor final : public ILoadVisitor {
 public:
  using ILoadVisitor::Visit;
  void Visit(ResourcesModel& wallet) override;
  void Visit(VIPData& vip) override;
  void Visit(PerksData& perks) override;
  void Visit(UserSettings& settings) override;
  void Visit(UserProfile& profile) override;
  void Visit(HeartsData& hearts) override;
  void Visit(PlaySessionData& session) override;
  void Visit(std::set<MECHANICS>& introduced) override;
  void Visit(StoreData& store) override;
  void Visit(ProgressionRewardsData& rewards) override;
};

// Holds no state, so one instance can serve any number of parts. Puzzles are the exception among
// its overloads and throw.
class SaveToPreferencesVisitor final : public ISaveVisitor {
 public:
  using ISaveVisitor::Visit;
  void Visit(ResourcesModel& wallet, const std::map<ResourceType, int>& amounts) override;
  void Visit(VIPData& vip) override;
  void Visit(PerksData& perks) override;
  void Visit(UserSettings& settings) override;
  void Visit(UserProfile& profile) override;
  void Visit(HeartsData& hearts) override;
  void Visit(PlaySessionData& session) override;
  // Master mode is saved by this visitor but loaded by LoadFromJsonVisitor, so a change to its
  // record concerns both.
  void Visit(MasterModeData& masterMode, UserProfile& profile) override;
  void Visit(const std::set<MECHANICS>& introduced) override;
  void Visit(StoreData& store) override;
  void Visit(ProgressionRewardsData& rewards) override;
};

// Handles just the puzzles and master mode; for any other part the inherited overload throws.
class LoadFromJsonVisitor final : public ILoadVisitor {
 public:
  using ILoadVisitor::Visit;
  void Visit(MasterModeData& masterMode, AllPuzzleData& puzzles, IUserProfile& profile) override;
  void Visit(AllPuzzleData& puzzles) override;
};

}  // namespace game
