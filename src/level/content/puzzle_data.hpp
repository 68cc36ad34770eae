// The saved data's pattern part: every header, the master-mode record and the mechanics already introduced.
#pragma once

#include <set>
#include <vector>

#include "core/data/saveable_data.hpp"
#include "level/content/data_puzzle.hpp"
#include "level/master/master_mode_save_data.hpp"
#include "level/mechanics/mechanics.hpp"

namespace game {

// Owned by PuzzleData and shared by reference with MasterModeData, so a change to the list is seen
// there too.
class AllPuzzleData final : public SavedPart<AllPuzzleData> {
 public:
  // In ledger order.
  std::vector<Data_Puzzle> allPuzzles;
};

// Holds references to the pattern list and the profile, so both have to outlive it.
class MasterModeData final : public ISaveableData {
 public:
  MasterModeData(AllPuzzleData& puzzles, UserProfile& profile) : _puzzles(puzzles), _profile(profile) {}

  void AcceptSaveVisitor(ISaveVisitor& visitor) override;
  void AcceptLoadVisitor(ILoadVisitor& visitor) override;

  // Filled by MasterMode::InitMasterModeData, which also keeps the index below within the pool
  // stored here.
  MasterModeSaveData save;
  // The pool index that the save visitor puts in the profile.
  int masterModePoolIndexSave = 0;

 private:
  AllPuzzleData& _puzzles;
  UserProfile& _profile;
};

// The read-only side of PuzzleMechanicsData, for callers that ask about an introduction but do not
// record one.
class IPuzzleMechanicsData {
 public:
  virtual ~IPuzzleMechanicsData() = default;
  virtual bool IsMechanicsShown(MECHANICS mechanic) const = 0;
};

class PuzzleMechanicsData final : public IPuzzleMechanicsData, public ISaveableData {
 public:
  bool IsMechanicsShown(MECHANICS mechanic) const override { return _shownMechanicsIntroductions.contains(mechanic); }
  // The set ignores a repeat, so marking a mechanic twice changes nothing.
  void MarkMechanicsAsIntroduced(MECHANICS mechanic) { _shownMechanicsIntroductions.insert(mechanic); }

  void AcceptSaveVisitor(ISaveVisitor& visitor) override { visitor.Visit(_shownMechanicsIntroductions); }
  void AcceptLoadVisitor(ILoadVisitor& visitor) override { visitor.Visit(_shownMechanicsIntroductions); }

 private:
  std::set<MECHANICS> _shownMechanicsIntroductions;
};

class IPuzzleData {
 public:
  virtual ~IPuzzleData() = default;
  virtual const IPuzzleMechanicsData& Mechanics() const = 0;
  virtual const MasterModeData& MasterMode() const = 0;
  // The level editor changes this very list.
  virtual AllPuzzleData& AllPuzzles() = 0;
};

// IPuzzleData gives out mechanics and master mode as const. Recording an introduction needs this
// concrete type, as in PuzzleModel::MarkPuzzleMechanicsIntroduced.
class PuzzleData final : public IPuzzleData {
 public:
  PuzzleData(UserProfile& profile, ILoadVisitor& fromPreferences, ISaveVisitor& toPreferences, ILoadVisitor& fromJson);

  const IPuzzleMechanicsData& Mechanics() const override { return _mechanics; }
  const MasterModeData& MasterMode() const override { return _masterMode; }
  AllPuzzleData& AllPuzzles() override { return _allPuzzles; }
  PuzzleMechanicsData& MechanicsDataEditable() { return _mechanics; }

 private:
  // Declared before _masterMode, which is constructed with a reference to it, and so also
  // destroyed after it.
  AllPuzzleData _allPuzzles;
  MasterModeData _masterMode;
  PuzzleMechanicsData _mechanics;
};

}  // namespace game
