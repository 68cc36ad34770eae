/*
 * Checks when the shipped pattern list is copied into the player's preferences: at a launch with
 * another version, or when the stored copy cannot be read. Otherwise the stored list stands, edits
 * included. The fixture boots once and keeps that first copy as the yardstick for later launches.
 */
#include "core/data/a.hpp"
#include "driver/fixture.hpp"
#include "engine/data/records.hpp"
#include "level/content/data_utilities.hpp"
#include "level/scenario/scenario_runner.hpp"

namespace game {
namespace {

constexpr std::string_view kFirstUid = "1661161899";

class PatternLedger : public GameTest {
 protected:
  PatternLedger() {
    SetLevel(3);
    Boot();
    shipped = Stored();
    first = ScenarioRunner::GetPuzzleByUid(kFirstUid).value();
  }

  static std::vector<Data_Puzzle> Stored() { return DataUtilities::HeadersOf(DataUtilities::ReadLedger().value()); }

  std::vector<Data_Puzzle> shipped;
  Data_Puzzle first;
};

TEST_F(PatternLedger, IsCopiedOnceForEachVersionAndKeepsOtherPatterns) {
  const Data_Puzzle own{.uid = "7", .name = "mine"};
  std::vector<Data_Puzzle> edited = shipped;
  std::ranges::find(edited, first)->name = "renamed";
  edited.push_back(own);
  DataUtilities::SaveLedgerData(edited);
  // Takes away the body but leaves the header, to show whether a launch writes the bodies again.
  Preferences().Remove(first.ID());
  ScenarioStagesData::Remember(0, {PuzzleDifficulty::EASY, first.uid, 5, first.name});

  Relaunch();
  // Same version: the rename, the added pattern, the missing body and the remembered stages all
  // stay.
  EXPECT_EQ(Stored(), edited);
  EXPECT_FALSE(DataUtilities::ReadBody(first));
  EXPECT_TRUE(ScenarioStagesData::Load());

  Quit();
  Preferences().SetString(A::CURRENT_VERSION, "0.9.0");
  Boot();
  // A new version undoes the rename and keeps the player's own pattern, placed after the shipped
  // ones. Remembered stages are dropped.
  shipped.push_back(own);
  EXPECT_EQ(Stored(), shipped);
  EXPECT_TRUE(DataUtilities::ReadBody(first).value().IsPlayable());
  EXPECT_FALSE(ScenarioStagesData::Load());
}

TEST_F(PatternLedger, IsCopiedAgainWhenItIsLostOrDamaged) {
  // Among these are a text cut off in the middle and sound JSON whose item is no header. The
  // version stays the same, so only the damage can cause the copy.
  for (const std::string_view damaged : {"", "{\"items\":[\"{\\\"uid", "{\"items\":[\"no header\"]}"}) {
    Quit();
    Preferences().SetString(A::DATALEDGER, damaged);
    Boot();
    EXPECT_EQ(Stored(), shipped) << damaged;
    EXPECT_EQ(ScenarioRunner::GetPuzzleByUid(kFirstUid), first) << damaged;
  }
}

}  // namespace
}  // namespace game
