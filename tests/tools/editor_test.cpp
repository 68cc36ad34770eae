/*
 * Drives the pattern editor through its buttons, then compares the stored records, the exchanged
 * files and the texts on screen with what the taps should have produced. BootWith seeds the store
 * and opens the editor for most tests, which then move between the form, the tile surface, the io
 * screens and the tools. Stored reads the ledger back and BodyOf looks up a tile body through it,
 * so both count records by ledger position. Loads and saves on the surface run on over time, so a
 * check that follows one needs a wait first.
 */
#include <gmock/gmock.h>

#include "core/data/a.hpp"
#include "engine/data/records.hpp"
#include "engine/render/camera.hpp"
#include "level/content/data_utilities.hpp"
#include "tools/editor/puzzle_editor.hpp"
#include "tools/editor_io/io_tools.hpp"
#include "tools/tools_fixture.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Field;

// Builds a valid pattern of one knot: three tiles tagged "A" on layer 0, two points apart so that
// they do not overlap. The header's ID joins version, date, name and uid, so Record("1",
// "001_old") is known as 0.1_2023-12-18_001_old_1, and a change to any of the four gives a
// different key.
Entity Record(std::string uid, std::string name, PuzzleDifficulty difficulty = PuzzleDifficulty::EASY) {
  return {{.uid = std::move(uid),
           .name = std::move(name),
           .version = "0.1",
           .creationdate = "2023-12-18",
           .difficulty = difficulty,
           .build = 1},
          {.tilesCount = 3, .knots = 1, .tiles = {{0, 0, 0, "A", 0}, {2, 0, 0, "A", 1}, {4, 0, 0, "A", 2}}}};
}

class Editor : public ToolsTest {
 protected:
  // In place of the shipped ones, so that the list is one page and an export takes a few frames.
  void BootWith(const std::vector<Entity>& records) {
    SetLevel(3);
    Boot();
    std::vector<Data_Puzzle> headers;
    for (const auto& [header, body] : records) {
      headers.push_back(header);
      DataUtilities::WriteBody(header, body);
    }
    // The ledger lists the headers, while the bodies were written one by one above. Both must be
    // in place before the relaunch, which makes the editor start from them and not from what the
    // first run had loaded.
    DataUtilities::SaveLedgerData(headers);
    Relaunch();
    TapAll({"debug", "pattern_editor"});
    WaitForScene("Editor");
  }

  // Checks on each read that the ledger in the store equals the list the editor holds in memory,
  // so a test that calls this, even through StoredNames or BodyOf, also catches the two drifting
  // apart.
  static std::vector<Data_Puzzle> Stored() {
    const auto stored = DataUtilities::HeadersOf(DataUtilities::ReadLedger().value());
    EXPECT_EQ(stored, PuzzleEditor::allPuzzleData());
    return stored;
  }
  static std::vector<std::string> StoredNames() {
    std::vector<std::string> names;
    for (const Data_Puzzle& header : Stored()) names.push_back(header.name);
    return names;
  }
  // The argument is a position in the ledger, not a uid, so it shifts when an earlier record is
  // deleted.
  static Data_Puzzle_Content BodyOf(int record) { return DataUtilities::ReadBody(Stored().at(record)).value(); }

  // Holds for the camera as it stands at the moment of the call.
  Vec2 PixelOf(int x, int layer, int z) const { return FromScreen(Camera::main->WorldToScreen(Vec3(x, layer, z))); }
  void OpenSurface() {
    Tap("build_record");
    Wait(0.5);
  }
  // The save goes on after the tap, so reading the body before "Saved" appears could find the
  // previous layout.
  void SaveLayout() {
    Tap("save_layout");
    WaitForText("Saved");
  }

  // Takes each key's value both as a string and as a number, because the type behind a key is not
  // known here. Two snapshots therefore differ if a value of either kind has changed.
  std::map<std::string, std::string> Store() {
    std::map<std::string, std::string> store;
    for (const std::string& key : Preferences().Keys())
      store[key] = Preferences().GetString(key, "") + std::to_string(Preferences().GetInt(key, 0));
    return store;
  }
};

TEST_F(Editor, MakesExportsDeletesImportsAndPlaysAPattern) {
  BootWith({Record("1", "001_old")});
  Tap("new");
  Fill("name", "002_mine");
  Choose("difficulty", 3);
  Tap("add_to_release");
  OpenSurface();
  Tap("mode_add");
  // The four tiles lie two points apart and fill layer 0 side by side. The two on layer 1, at x 5
  // and 9, each rest across a pair of them, which makes six tiles, or two knots of three.
  for (const int x : {4, 6, 8, 10}) TapAt(PixelOf(x, 0, 7));
  Tap("layer_up");
  Wait(0.5);
  for (const int x : {5, 9}) TapAt(PixelOf(x, 1, 7));
  EXPECT_TRUE(Sees("Tiles: 6"));
  SaveLayout();
  Tap("close_layout");

  // Copied before the deletion below, as the reference for the exported file and for the record
  // that the import brings back.
  const Entity made = PuzzleEditor::EntityOf(Stored().at(1));
  EXPECT_EQ(made.puzzleData.knots, 2);
  EXPECT_EQ(made.puzzleData.difficulty, PuzzleDifficulty::MASTER);
  // The sixth tile placed has index 5 and an empty tag, since the surface records places and
  // leaves the tags open.
  EXPECT_EQ(made.puzzleDataContent.tiles.at(5), (Data_Tile{9, 1, 7, "", 5}));

  TapAll({"io", "export", "for_the_release", "to_file"});
  EXPECT_TRUE(Sees("Puzzles Ready To Export:\n" + made.puzzleData.ID() + "\n"));
  // The package holds one record: 001_old was not added to the release, so this export must leave
  // it out.
  EXPECT_EQ(Files().Read(kPackageExchangeFile), ToJson(DataPackage{{made}}) + "\n");

  TapAll({"back", "delete_1"});
  EXPECT_THAT(StoredNames(), ElementsAre("001_old"));
  EXPECT_FALSE(Preferences().Has(made.puzzleData.ID()));

  TapAll({"import", "from_file"});
  WaitForText("Imported the file");
  // Importing the same file again must not add the record a second time.
  Tap("from_file");
  Wait(1);
  EXPECT_THAT(StoredNames(), ElementsAre("001_old", "002_mine"));
  EXPECT_EQ(BodyOf(1), made.puzzleDataContent);

  TapAll({"back", "back", "editor_play", "debug", "test_mode_on", "filters"});
  Choose("filter_difficulty", 3);
  Tap("apply_filters");
  WaitForBoard();
  EXPECT_TRUE(Sees("002_mine | MASTER"));
  // Without this check the loop below would pass on an empty board. Six tiles with an empty belt
  // at the end mean that the game gave the untagged tiles matching tags.
  ASSERT_EQ(Tiles().size(), 6);
  while (!Tiles().empty()) TakeBestTile();
  Wait(1);
  EXPECT_TRUE(Belt().empty());
}

TEST_F(Editor, SavesTheRecordThatIsOpenWhateverElseHasChanged) {
  BootWith({Record("1", "001_a"), Record("2", "002_b"), Record("3", "003_c")});
  // The key under the old name, 0.1_2023-12-18_003_c_3, kept to show that a rename leaves nothing
  // behind.
  const std::string oldKey = Stored().at(2).ID();
  // Deleting 001_a moves 003_c from position 2 to 1, yet edit_2 must still open 003_c. A save that
  // relied on the old position would miss it.
  TapAll({"io", "delete_0", "back", "edit_2"});
  // Renames twice without reopening the form. The first save changes the record's ID, so the
  // second has to look for it under 003_d, not under the ID it was opened with.
  for (const char* name : {"003_d", "003_e"}) {
    Fill("name", name);
    Tap("save_record");
    EXPECT_THAT(StoredNames(), ElementsAre("002_b", name));
  }
  EXPECT_EQ(BodyOf(1).id, Stored().at(1).ID());
  EXPECT_FALSE(Preferences().Has(oldKey));

  // Neither a pasted record nor what the surface has saved is undone by the form.
  OpenSurface();
  Tap("mode_add");
  TapAt(PixelOf(8, 0, 8));
  SaveLayout();
  // The leading line break stands for text copied with stray white space, which the paste has to
  // accept.
  device.clipboard = "\r\n" + ToJson(Record("4", "004_f"));
  TapAll({"close_layout", "io", "paste", "back", "edit_1", "save_record", "new", "save_record", "save_record", "new",
          "save_record"});
  // The two empty names come from the two taps on "new". The repeated save_record between them
  // updates the record just made and adds no third.
  EXPECT_THAT(StoredNames(), ElementsAre("002_b", "003_e", "004_f", "", ""));
  EXPECT_EQ(Stored().at(1).error, 1);
  EXPECT_NE(Stored().at(3).uid, Stored().at(4).uid);
}

TEST_F(Editor, TheSurfaceTakesOneTileATouchAndSavesASnapshot) {
  Entity tall = Record("2", "002_tall");
  // Adds 57 tiles, on layers 1 to 57, to the three of the record. With 60 tiles the load lasts
  // long enough to be interrupted.
  for (int layer = 1; layer < 58; ++layer) tall.puzzleDataContent.tiles.push_back({12, layer, 12});
  BootWith({Record("1", "001_a"), tall});

  // A save during the load would store half a pattern, and the load must not run on into the next record.
  TapAll({"edit_1", "build_record", "save_layout", "close_layout", "edit_0"});
  OpenSurface();
  // Gives a load left over from the tall record time to show itself as extra tiles.
  Wait(1);
  EXPECT_EQ(BodyOf(1).tiles.size(), 60);
  EXPECT_TRUE(Sees("Tiles: 3"));

  const auto hold = [this](Vec2 pixel) {
    Press(pixel);
    Wait(0.5);
    Release();
  };
  Tap("mode_add");
  // A touch held for half a second places one tile, not one per frame, which makes four. The tap
  // at (9, 0, 9) overlaps that tile and is refused, so the count stays at four.
  hold(PixelOf(8, 0, 8));
  TapAt(PixelOf(9, 0, 9));
  EXPECT_TRUE(Sees("Tiles: 4"));
  Tap("layer_up");
  Wait(0.5);
  TapAt(PixelOf(8, 1, 8));
  Tap("mode_remove");
  // The tap is 20 pixels off the tile's centre and is held. It must take the tile on layer 1,
  // bringing five back to four, and must not go on to the one beneath it.
  hold(PixelOf(8, 1, 8) + Vec2(0, 20));
  EXPECT_TRUE(Sees("Tiles: 4"));
  // The removed tile has freed its points.
  Tap("mode_add");
  TapAt(PixelOf(9, 1, 10));
  // Overlaps the place where (8, 1, 8) stood, so it succeeds only because that tile is gone.
  TapAt(PixelOf(9, 1, 8));
  EXPECT_TRUE(Sees("Tiles: 6"));
  Tap("mode_remove");
  for (const int z : {10, 8}) TapAt(PixelOf(9, 1, z));

  // Negative entries are dropped and the earlier value stays. The first set keeps the size of 5,
  // the second the count of 1, so one stack of 5 joins the 4 tiles on the surface: 9 tiles, or 3
  // knots.
  Fill("stack_count", "-2");
  Fill("stack_size", "5");
  Tap("set_stacks");
  Fill("stack_count", "1");
  Fill("stack_size", "-1");
  Tap("set_stacks");
  EXPECT_TRUE(Sees("Knots: 3"));
  SaveLayout();
  // The stack adds to tilesCount but not to the tile list. The tile added by hand keeps index 3,
  // as the later ones were removed again.
  EXPECT_THAT(BodyOf(0).tiles,
              ElementsAre(Field(&Data_Tile::tag, "A"), testing::_, testing::_, Data_Tile{8, 0, 8, "", 3}));
  EXPECT_EQ(BodyOf(0).tilesCount, 9);
  EXPECT_EQ(Stored().at(0).error, 1);

  TapAll({"close_layout", "edit_1"});
  OpenSurface();
  Wait(1);
  // The next tile is placed while the save is still running. The surface then shows 61 tiles, but
  // the body holds the 60 that were there when save_layout was tapped.
  TapAll({"mode_add", "save_layout"});
  TapAt(PixelOf(8, 0, 4));
  WaitForText("Saved");
  EXPECT_TRUE(Sees("Tiles: 61"));
  EXPECT_EQ(BodyOf(1).tiles.size(), 60);

  // Leaves the surface and the scene straight after the tap, which must not cut the save short.
  TapAll({"save_layout", "close_layout", "editor_home"});
  WaitForScene("MainMenu");
  EXPECT_EQ(BodyOf(1).tiles.size(), 61);
}

TEST_F(Editor, PagesAndFiltersShowOnlyRowsThatHoldARecord) {
  std::vector<Entity> records;
  for (int i = 0; i < 12; ++i)
    records.push_back(Record(std::to_string(i), fmt::format("{:03}_r", i),
                             i == 11 ? PuzzleDifficulty::HARD : PuzzleDifficulty::EASY));
  BootWith(records);
  // Counts the rows by their "Name: " text, after a pause in which the list can be redrawn.
  const auto rows = [this] {
    Wait(0.5);
    return std::ranges::count_if(Texts(), [](const std::string& text) { return text.starts_with("Name: "); });
  };

  // Paging stops at both ends: two steps back from page one stay at 1/2, and two steps on end at
  // 2/2.
  TapAll({"previous_page", "previous_page"});
  EXPECT_TRUE(Sees("1/2"));
  EXPECT_EQ(rows(), 10);
  Choose("filter", 0);
  TapAll({"next_page", "next_page", "apply_filter"});
  EXPECT_TRUE(Sees("2/2"));
  // The filter hides 011_r, the one HARD record. That leaves eleven, ten on the first page and
  // 010_r on the second.
  EXPECT_EQ(rows(), 1);
  EXPECT_TRUE(Sees("010_r"));
  Tap("clear_filter");
  EXPECT_EQ(rows(), 2);
  Choose("filter", 4);
  // The record is deleted between choosing the filter and applying it, so the rows must be built
  // from the shortened list.
  TapAll({"io", "delete_0", "apply_filter"});
  EXPECT_EQ(rows(), 1);
}

TEST_F(Editor, HostileTextsLeaveTheStoreAsItWas) {
  BootWith({Record("1", "001_a")});
  // Stored before the snapshot, so that one of the records below has an ID equal to a key already
  // in use.
  Preferences().SetString("filtered_num_list_5", "7_8_8_9_9");
  const auto with = [](auto change) {
    Entity entity = Record("2", "002_b");
    change(entity);
    return ToJson(entity);
  };
  // Spreads a key over the four parts of an ID: "filtered", "num", "list" and "5" join into
  // filtered_num_list_5. Storing such a record would overwrite a preference that is not a pattern.
  const auto keyed = [&with](const char* version, const char* date, const char* name, const char* uid) {
    return with([=](Entity& entity) {
      entity.puzzleData = {.uid = uid, .name = name, .version = version, .creationdate = date};
    });
  };
  // Besides text that is no record, the list has brackets nested 100,000 deep, uids that are not
  // plain digits ("-5", "5 ") and stack values out of range.
  const std::vector<std::string> records{
      "",
      "null",
      "[1,2]",
      "{}",
      R"({"puzzleData":{"uid":7}})",
      std::string(100'000, '['),
      keyed("is", "no", "ads", "purchased"),
      keyed("user", "data", "current", "level"),
      keyed("filtered", "num", "list", "5"),
      keyed("0.1", "2023-12-18", "x", "-5"),
      keyed("0.1", "2023-12-18", "x", "5 "),
      with([](Entity& entity) { entity.puzzleDataContent.stackSize = 2'000'000'000; }),
      with([](Entity& entity) { entity.puzzleDataContent.stackCount = -3; }),
  };

  Tap("io");
  const auto before = Store();
  // Expects the failure message, no success message and an unchanged store. The second at the end
  // keeps this message apart from the next call's, which would otherwise pass on the old one.
  const auto expectRefusal = [&](std::string_view button, const std::string& text) {
    Tap(button);
    Wait(0.5);
    EXPECT_TRUE(Sees("Failed")) << text.substr(0, 120);
    EXPECT_FALSE(Sees("Imported") || Sees("Pasted"));
    EXPECT_EQ(Store(), before) << text.substr(0, 120);
    Wait(1);
  };
  for (const std::string& text : records) expectRefusal("paste", device.clipboard = text);
  // Carries the uid of the stored record under another name. Its ID is new, so the uid alone must
  // cause the refusal.
  expectRefusal("paste", device.clipboard = ToJson(Record("1", "001_renamed")));

  Tap("import");
  expectRefusal("from_file", "no file");
  for (const std::string& text : records) {
    // Wraps the same texts in a package. The empty text gives an empty list of entities, which is
    // refused as well.
    ASSERT_TRUE(Files().Write(kPackageExchangeFile, R"({"entities":[)" + text + "]}"));
    expectRefusal("from_file", text);
  }

  // A body's own id is never the key that it is stored under.
  device.clipboard = with([](Entity& entity) { entity.puzzleDataContent.id = "money_currency"; });
  TapAll({"back", "paste"});
  EXPECT_EQ(Store().at("money_currency"), before.at("money_currency"));
  EXPECT_EQ(BodyOf(1).id, Stored().at(1).ID());
}

TEST_F(Editor, AnExportWithoutALedgerStaysAtTheChoice) {
  BootWith({});
  EXPECT_TRUE(Sees("1/0"));
  // Removed after the boot, since BootWith saves a ledger, if only an empty one.
  Preferences().Remove(A::DATALEDGER);
  TapAll({"io", "export", "for_the_build"});
  WaitForText("Failed");
  EXPECT_TRUE(CanTap("for_the_build"));
}

TEST_F(Editor, KeepsALedgerOfScenarios) {
  BootWith({});
  const auto stored = [this] { return Preferences().GetString(A::SCENARIOS_LEDGER, ""); };
  // With no scenario to act on, these buttons must leave an empty list.
  TapAll({"tools", "add_step", "remove", "up"});
  EXPECT_EQ(stored(), R"({"scenarios":[]})");
  TapAll({"create", "create", "add_step", "add_step", "down", "up", "up", "remove", "reload"});
  EXPECT_EQ(stored(), R"({"scenarios":[{"scenario":[{}]},{"scenario":[]}]})");
  // The second scenario has no step left, so "remove" takes the scenario itself away. The new step
  // then goes to the one that remains, and 1 + 1 makes 2.
  TapAll({"scenario_1", "remove", "add_step"});
  EXPECT_TRUE(Sees("Scenario 1 | Steps: 2"));
  EXPECT_FALSE(Sees("Scenario 2"));
}

TEST_F(Editor, TheBatchToolTidiesOneVersionAndPairsByUid) {
  using enum PuzzleDifficulty;
  std::vector<Entity> records{Record("1", "017_hard", HARD), Record("2", "020_big"), Record("3", "030_small"),
                              Record("4", "x"), Record("5", "099_other")};
  records[0].puzzleData.creationdate = "12/18/2023";
  records[1].puzzleDataContent = {.knots = 9, .tiles = {{2, 0, 1}, {0, 0, 1}, {0, 1, 0}, {1, 0, 3}}};
  records[2].puzzleData.creationdate = "2023-18-12";
  records[3].puzzleData.creationdate = "soon";
  records[4].puzzleData.version = "0.2";
  BootWith(records);
  // Puts the package in the opposite order to the ledger, so pairing by position would mix up the
  // records.
  std::ranges::reverse(records);
  ASSERT_TRUE(Files().Write(kPackageExchangeFile, ToJson(DataPackage{records})));

  TapAll({"tools", "run_batch"});
  const std::string text = Files().Read("Resources/tlw_batch_package.txt").value();
  const std::vector<Entity> tidied = FromJson<DataPackage>(text).entities;
  std::vector<std::string> ids;
  for (const auto& [header, body] : tidied) {
    EXPECT_EQ(body.id, header.ID());
    ids.push_back(body.id);
  }
  // Version 0.2 is left as it was. In 0.1 the dates become year-day-month, so 12/18/2023 turns
  // into 2023-18-12, while "soon" stays. The new numbers fit a count by rising knots within a
  // difficulty, in which records that keep their names also take a number: 099_other, 030_small, x
  // and 020_big are 1 to 4, and 017_hard starts again at 1.
  EXPECT_THAT(ids, ElementsAre("0.2_2023-12-18_099_other_5", "0.1_2023-18-12_002_small_3", "0.1_soon_x_4",
                               "0.1_2023-18-12_004_big_2", "0.1_2023-18-12_001_hard_1"));
  // Tiles are sorted by layer upwards, then z downwards, then x upwards, and are numbered anew
  // from 0.
  EXPECT_THAT(tidied.at(3).puzzleDataContent.tiles, ElementsAre(Data_Tile{1, 0, 3, "", 0}, Data_Tile{0, 0, 1, "", 1},
                                                                Data_Tile{2, 0, 1, "", 2}, Data_Tile{0, 1, 0, "", 3}));
  // The ledger keeps its own order. 020_big takes its 9 knots from the body, while the 0.2 record
  // keeps 0.
  EXPECT_EQ(Stored().at(1).knots, 9);
  EXPECT_EQ(Stored().at(4).knots, 0);

  ASSERT_TRUE(Files().Append("Resources/tlw_batch_patterns.txt", "not a pattern\n"));
  // Emptied so that the text compared below can come only from "combine", which has to skip the
  // line that is not a pattern.
  ASSERT_TRUE(Files().Write("Resources/tlw_batch_package.txt", ""));
  Tap("combine");
  EXPECT_EQ(Files().Read("Resources/tlw_batch_package.txt"), text);
}

TEST_F(Editor, TheSimulationReportsTheCampaignAndThePoolsPastIt) {
  // Each entry is a level and each uid in it a stage. The third level has two uids, so its third
  // stage is reported as missing and as "NONE".
  SetConfig("puzzle_campaign_uids", R"({"patterns":[{"uid":["1648532037","1648532079","1648532176"]},
      {"uid":["1648532254","1648538450","1648538588"]},{"uid":["1661161899","1661162123"]}]})");
  // BootWith would replace the shipped patterns, which the simulation needs here.
  BootIntoEditor();
  Tap("tools");
  Fill("simulated_levels", "220");
  Tap("simulate");
  EXPECT_TRUE(Sees("Simulated 220 levels"));
  Tap("master_pool");
  EXPECT_TRUE(Files().Read("Resources/tlw_MasterMode_Uids.txt"));

  using testing::ContainsRegex;
  using testing::HasSubstr;
  const std::string log = Files().Read("Resources/tlw_Game_Simulator.txt").value();
  EXPECT_THAT(
      log, testing::StartsWith("\nSIMULATING PUZZLE GAMEPLAY\n\nLVL 01\nSTG 1 - E | ITEMS 02 | PUZZLE 001_triples \n"));
  // [^\n]* keeps each stage to one line, so the three must follow each other directly under level
  // 15.
  EXPECT_THAT(log, ContainsRegex("LVL 15\nSTG 1 - E[^\n]*\nSTG 2 - E[^\n]*\nSTG 3 - H"));
  EXPECT_THAT(log, HasSubstr("\nHARD pool Count \uFFFD 70\n"));
  EXPECT_THAT(log, HasSubstr("\nNo pattern for level 3 stage 3\n"));
  EXPECT_THAT(log, HasSubstr("\nE puzzle pool Depleated On Level "));
  EXPECT_THAT(Files().Read("Resources/tlw_Game_Puzzle_UID.txt").value(),
              HasSubstr("UID STAGE 3\n\"1648532176\"\n\"1648538588\"\n\"NONE\"\n"));
  EXPECT_THAT(Files().Read("Resources/tlw_Campaign_Uids.txt").value(), HasSubstr("\nMASTER Difficulty UIDS\n\""));
}

}  // namespace
}  // namespace game
