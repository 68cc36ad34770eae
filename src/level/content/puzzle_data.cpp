/*
 * Fills the level data while it is being constructed and hands visitors to the parts that hold the
 * state. Master mode passes on more than itself, because its load needs the pattern list and the
 * profile.
 */
#include "level/content/puzzle_data.hpp"

#include "core/data/user_profile.hpp"
#include "level/mechanics/puzzle_model.hpp"

namespace game {

void MasterModeData::AcceptSaveVisitor(ISaveVisitor& visitor) { visitor.Visit(*this, _profile); }

void MasterModeData::AcceptLoadVisitor(ILoadVisitor& visitor) { visitor.Visit(*this, _puzzles, _profile); }

PuzzleData::PuzzleData(UserProfile& profile, ILoadVisitor& fromPreferences, ISaveVisitor& toPreferences,
                       ILoadVisitor& fromJson)
    : _masterMode(_allPuzzles, profile) {
  // The patterns come first because the master-mode load is given this same list.
  _allPuzzles.AcceptLoadVisitor(fromJson);
  _masterMode.AcceptLoadVisitor(fromJson);
  _masterMode.AcceptSaveVisitor(toPreferences);
  _mechanics.AcceptLoadVisitor(fromPreferences);
}

void PuzzleModel::MarkPuzzleMechanicsIntroduced(MECHANICS mechanicType) {
  _data.MechanicsDataEditable().MarkMechanicsAsIntroduced(mechanicType);
}

}  // namespace game
