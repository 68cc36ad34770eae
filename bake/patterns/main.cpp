// tilebelt-patterns PROJECT_FOLDER [SHEET.svg]: writes the two pattern packages and the campaign table into content/.
#include <fmt/format.h>
#include <fstream>
#include <set>

#include "engine/data/records.hpp"
#include "engine/scene/errors.hpp"
#include "level/content/short_date.hpp"
#include "patterns/campaign.hpp"
#include "patterns/contact_sheet.hpp"

namespace patterns {
namespace {

constexpr std::string_view kUsage = R"(usage: tilebelt-patterns PROJECT_FOLDER [SHEET.svg]
Writes the two pattern packages and the campaign table into PROJECT_FOLDER/content, and the picture of every pattern
into SHEET.svg.)";
// Also tells main whether the folder it was given is the project's.
constexpr std::string_view kShapes = "bake/patterns/shapes.txt";
// The same seed and input files give the same patterns and schedule, so a new seed replaces nearly
// the whole campaign.
constexpr std::uint32_t kSeed = 2207;
// Part of every pattern's `ID`, so it stays the same when the game's version moves on.
constexpr std::string_view kVersion = "1.0.0";

void Add(game::DataPackage& package, game::Data_Puzzle header, game::Data_Puzzle_Content body) {
  // Numbered by place in the package, from 001, so the order of the calls decides the names.
  header.name = fmt::format("{:03}_{}", package.entities.size() + 1, header.name);
  header.version = kVersion;
  // The uid must be a decimal number, as std::stoll throws otherwise.
  header.creationdate = game::ShortDate(std::stoll(header.uid));
  header.knots = body.knots;
  header.release = 1;
  header.build = 1;
  // Taken after the header's fields are filled in, and before the header is moved away.
  body.id = header.ID();
  package.entities.push_back({std::move(header), std::move(body)});
}

void Write(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file);
  // Flushing first brings out errors that buffering would hide until the stream closes. A file
  // that could not be opened fails here too, and the stream does not create missing folders.
  if (!(out << text).flush()) throw std::runtime_error("cannot write " + file.string());
}

// One record a line, so that a change of content makes a readable diff.
template <class Record>
void WriteList(const std::filesystem::path& file, std::string_view key, const std::vector<Record>& records) {
  std::vector<std::string> lines;
  for (const Record& record : records) lines.push_back(engine::ToJson(record));
  // Doubled braces are how fmt writes a single one.
  Write(file, fmt::format("{{\"{}\":[\n{}\n]}}\n", key, fmt::join(lines, ",\n")));
}

// Over fresh deals, since those that chose a pattern flatter it.
void Report(const Campaign& campaign, Dice& dice) {
  constexpr int kGames = 500;
  fmt::print("{:<18}{:>6}{:>10}{:>8}{:>8}{:>8}\n", "grade", "count", "tiles", "mean", "least", "most");
  for (const Grade& grade : Grades()) {
    std::set<int> tiles;
    std::multiset<double> rates;
    double sum = 0;
    for (const Pattern& pattern : campaign.patterns) {
      // Comparing addresses works because Grades() views the very array that the patterns point
      // into.
      if (pattern.grade != &grade) continue;
      tiles.insert(pattern.layout.Tiles());
      // The multiset stays sorted, so its two ends are the least and the most. It also has at
      // least one entry, since making the campaign throws when a grade falls short of its count.
      sum += *rates.insert(WinRate(pattern.layout, grade.deal, kGames, dice));
    }
    fmt::print("{:<18}{:>6}{:>6}-{:<3}{:>7.1f}%{:>7.1f}%{:>7.1f}%\n", grade.title, grade.count, *tiles.begin(),
               *tiles.rbegin(), sum / grade.count, *rates.begin(), *rates.rbegin());
  }
}

void Generate(const std::filesystem::path& project, const char* sheet) {
  // All input is read and the whole campaign made before the first file is written, so a failure
  // up to then leaves the old content in place.
  const auto tutorial = ReadTaggedPatterns(project / "bake/patterns/tutorial.txt");
  Dice dice(kSeed);
  const Campaign campaign = MakeCampaign(ReadShapes(project / kShapes), tutorial, dice);

  game::DataPackage premade;
  for (const auto& [uid, name, body] : tutorial)
    Add(premade, {.uid = uid, .name = name, .group = game::PuzzleGroup::TUTORIAL}, body);
  game::DataPackage package;
  for (const Pattern& pattern : campaign.patterns) {
    const Grade& grade = *pattern.grade;
    Add(package, {.uid = pattern.uid, .name = pattern.label, .group = grade.group, .difficulty = grade.difficulty},
        ToBody(pattern.layout));
  }

  WriteList(project / "content/PuzzleContentData/tlw_tutorial.json", "entities", premade.entities);
  WriteList(project / "content/PuzzleContentData/tlw_puzzles.json", "entities", package.entities);
  WriteList(project / "content/config/defaults/puzzle_campaign_uids.json", "patterns", campaign.table.patterns);
  if (sheet) {
    // Joined only after both packages are written, so the sheet shows the tutorial first without
    // changing either file.
    premade.entities.insert(premade.entities.end(), package.entities.begin(), package.entities.end());
    Write(sheet, ContactSheet(premade.entities));
  }
  // Comes last, so its draws from the shared dice cannot affect the campaign.
  Report(campaign, dice);
}

}  // namespace
}  // namespace patterns

int main(int argc, char** argv) {
  engine::GuardStandardStreams();
  constexpr int kUsageStatus = 2;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  // Looked for first, so it wins even beside arguments that would be refused.
  if (std::ranges::find(arguments, "--help") != arguments.end()) {
    fmt::print("{}\n", patterns::kUsage);
    return 0;
  }
  // A flag or an empty word is never taken for a folder or a file.
  for (const std::string_view argument : arguments) {
    if (argument.empty() || argument.starts_with('-')) {
      engine::WriteErrorLine(
          "tilebelt-patterns: {} (try --help)",
          argument.empty() ? "an argument is empty" : fmt::format("unknown option \"{}\"", argument));
      return kUsageStatus;
    }
  }
  if (arguments.empty() || arguments.size() > 2) {
    engine::WriteErrorLine(
        "tilebelt-patterns: {} (try --help)",
        arguments.empty() ? "PROJECT_FOLDER is missing" : fmt::format("unexpected argument \"{}\"", arguments[2]));
    return kUsageStatus;
  }
  // Checked before any work, so a wrong folder ends with the usage status and nothing is written
  // to it.
  if (!std::filesystem::is_regular_file(std::filesystem::path(arguments[0]) / patterns::kShapes)) {
    engine::WriteErrorLine("tilebelt-patterns: PROJECT_FOLDER must be the project's folder, with {}, not \"{}\"",
                           patterns::kShapes, arguments[0]);
    return kUsageStatus;
  }
  try {
    // The list leaves out the program's name, so argv[2] is its second entry. Without one, the
    // null pointer means no sheet.
    patterns::Generate(arguments[0], arguments.size() == 2 ? argv[2] : nullptr);
  } catch (const std::exception& error) {
    engine::WriteErrorLine("tilebelt-patterns: {}", error.what());
    // Failures while generating give 1, which scripts can tell from the 2 for wrong usage.
    return 1;
  }
  return 0;
}
