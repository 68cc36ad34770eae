// The contract between a saved part and the visitors that move it to and from storage.
#pragma once

#include <map>
#include <set>

namespace game {

// Names are enough here, since the visitors take the parts by reference.
class AllPuzzleData;
class HeartsData;
class IUserProfile;
class MasterModeData;
class PerksData;
class PlaySessionData;
class ProgressionRewardsData;
class ResourcesModel;
class StoreData;
class UserProfile;
class UserSettings;
class VIPData;
// A scoped enum declared this way has int beneath it, so the sets and maps keyed by it compile
// without the enumerators.
enum class MECHANICS;
enum class ResourceType;

// An overload that has no meaning for a visitor throws.
class ILoadVisitor {
 public:
  virtual ~ILoadVisitor() = default;
  virtual void Visit(ResourcesModel& wallet);
  virtual void Visit(VIPData& vip);
  virtual void Visit(PerksData& perks);
  virtual void Visit(UserSettings& settings);
  virtual void Visit(UserProfile& profile);
  virtual void Visit(HeartsData& hearts);
  virtual void Visit(PlaySessionData& session);
  virtual void Visit(MasterModeData& masterMode, AllPuzzleData& puzzles, IUserProfile& profile);
  virtual void Visit(AllPuzzleData& puzzles);
  virtual void Visit(std::set<MECHANICS>& introduced);
  virtual void Visit(StoreData& store);
  virtual void Visit(ProgressionRewardsData& rewards);
};

// Apart from AllPuzzleData the overloads are pure, so another pure one added here stops a save
// visitor from compiling until it handles that part.
class ISaveVisitor {
 public:
  virtual ~ISaveVisitor() = default;
  // The amounts travel beside the wallet: the preference visitor writes from them and does not
  // read the wallet.
  virtual void Visit(ResourcesModel& wallet, const std::map<ResourceType, int>& amounts) = 0;
  virtual void Visit(VIPData& vip) = 0;
  virtual void Visit(PerksData& perks) = 0;
  virtual void Visit(UserSettings& settings) = 0;
  virtual void Visit(UserProfile& profile) = 0;
  virtual void Visit(HeartsData& hearts) = 0;
  virtual void Visit(PlaySessionData& session) = 0;
  virtual void Visit(AllPuzzleData& puzzles);
  // The profile is editable because saving new master mode data can reset its master level and
  // pool index.
  virtual void Visit(MasterModeData& masterMode, UserProfile& profile) = 0;
  virtual void Visit(const std::set<MECHANICS>& introduced) = 0;
  virtual void Visit(StoreData& store) = 0;
  virtual void Visit(ProgressionRewardsData& rewards) = 0;
};

class ISaveableData {
 public:
  virtual ~ISaveableData() = default;
  virtual void AcceptSaveVisitor(ISaveVisitor& visitor) = 0;
  virtual void AcceptLoadVisitor(ILoadVisitor& visitor) = 0;
};

// The base of a saved part that simply hands itself to the visitors.
template <class Part>
class SavedPart : public ISaveableData {
 public:
  // The cast is valid only when Part derives from the SavedPart made for it, as UserSettings does.
  // Part's static type picks the overload, so a part that travels with further arguments cannot
  // use this base.
  void AcceptSaveVisitor(ISaveVisitor& visitor) override { visitor.Visit(static_cast<Part&>(*this)); }
  void AcceptLoadVisitor(ILoadVisitor& visitor) override { visitor.Visit(static_cast<Part&>(*this)); }
};

}  // namespace game
