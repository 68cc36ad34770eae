/*
 * Runs the built programs as separate processes and checks their exit status and output. The first
 * test is a table: each row gives a program, its arguments, perhaps some environment variables,
 * the status and a piece of the text to expect. The loop after it turns a row into one command,
 * runs it in a shared scratch folder and compares the result. HiddenCharacters supplies an
 * argument full of characters that must come back escaped. The second test compares two help texts
 * line by line.
 */
#include "driver/arguments.hpp"

#include <sstream>

#include "driver/process.hpp"
#include "driver/read_back.hpp"
#include "engine/data/utf8.hpp"

namespace driver {
namespace {

using testing::HasSubstr;

// Where the sources and the two commands are.
const std::filesystem::path kProject = TILEBELT_PROJECT_FOLDER;

// Every character that shows nothing or acts on the text around it, at the ends of each of their ranges, with the
// neighbours that show.
std::string HiddenCharacters() {
  std::string text;
  const auto add = [&text](char32_t character) {
    // Surrogates are halves of UTF-16 pairs and have no valid UTF-8 form.
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // A zero would end the command-line argument early. The upper limit also catches first - 1 for
    // a range that starts at 0, since the unsigned value wraps round to 0xFFFFFFFF.
    if (character == 0 || surrogate || character > 0x10FFFF) return;
    text += character < 0x80 ? std::string(1, static_cast<char>(character)) : Encoded(character);
  };
  for (const auto ranges : {std::span<const engine::unicode::Range>(engine::kControlCharacters),
                            std::span<const engine::unicode::Range>(engine::unicode::kFormat)}) {
    // Taking both ends and the characters just outside them shows a range that is one too short or
    // one too long.
    for (const auto [first, last] : ranges) {
      add(first - 1);
      add(first);
      add(last);
      add(last + 1);
    }
  }
  // The line and paragraph separators, U+2028 and U+2029, are neither control nor format
  // characters in Unicode, so the two tables do not bring them in. Their neighbours on both sides
  // come along as above.
  for (const char32_t each : {U'\u2027', U'\u2028', U'\u2029', U'\u202A'}) add(each);
  return text;
}

// Asking for help, an option of no one's, a wrong number and a flag where a folder or a file goes, to every program
// that the build makes: each reads all of its arguments before it does anything, here in a folder that stays empty.
// So do the values of the libraries' own flags on which the library would stop or run for ever, which are refused,
// while those it gives a meaning are taken.
TEST(Programs, ReadAllOfTheirArgumentsBeforeAnyWork) {
  const ScratchFolder folder;
  const std::string play = kProject / "play";
  // Mixes a byte that is not valid UTF-8, a control character, a line break and a character that
  // reverses the text direction with an é that should stay readable. The typed backslashes matter
  // as well: they must come back doubled, or the plain text \xA9 would look just like an escaped
  // byte.
  const std::string nonsense = "--nonsense\xff\x01\n\u202E é C:\\xA9\\";
  const std::string nonsenseShown = R"("--nonsense\xFF\x01\n\u{202E} é C:\\xA9\\")";
  const std::string hidden = "--" + HiddenCharacters();
  // The expected text comes from engine::Printable itself, so these rows check that a program
  // escapes as the engine does, while nonsenseShown pins the escapes by hand.
  const std::string hiddenShown = fmt::format("unknown option \"{}\"", engine::Printable(hidden));
  // Cheap to run, even where a wrong value is taken.
  const std::string benchList = "--benchmark_list_tests=true";
  // Listing runs no test, and the filter keeps the list short. A row that succeeds looks for
  // "Printable." in it.
  const std::vector<std::string> testsList{"--gtest_list_tests", "--gtest_filter=Printable.*"};
  // Works on a copy, so that one row's flag does not pile up in the next.
  const auto listing = [&testsList](std::string flag) {
    std::vector<std::string> arguments = testsList;
    arguments.push_back(std::move(flag));
    return arguments;
  };
  struct Case {
    std::string program;
    std::vector<std::string> arguments;
    int status;
    // On stdout for status 0, else the one line on stderr.
    std::string says;
    // NAME=value, for the variables that the libraries read.
    std::vector<std::string> environment = {};
  };
  // Some rows differ by a rule, not just by a value. "-1" is a good LOOK but an unknown option
  // where a file goes, because a file never starts with a minus. "+2" is refused for the programs'
  // own numbers, while "+3" and " 0x1p-3" pass for the benchmark flags, which follow the library's
  // looser reading. A bad BENCHMARK_REPETITIONS is refused alone but ignored when the flag is
  // given too. The two shard variables are refused unless both are set.
  const Case cases[] = {
      {"tilebelt", {"--help"}, 0, "--data-dir DIR"},
      {"tilebelt", {nonsense}, 2, nonsenseShown},
      {"tilebelt", {"--size", "12x34"}, 2, "--size needs WxH"},
      {"tilebelt", {"--data-dir", "--help"}, 2, "--data-dir needs a value, not the option \"--help\""},
      {"tilebelt", {hidden}, 2, hiddenShown},
      {"tilebelt-driver", {"--help"}, 0, "--seed N"},
      {"tilebelt-driver", {nonsense}, 2, nonsenseShown},
      {"tilebelt-driver", {"--seed", "-1"}, 2, "--seed needs a whole number"},
      {"tilebelt-driver", {"--config", "--version"}, 2, "--config needs a value, not the option"},
      {"tilebelt-bot", {"--help"}, 0, "tilebelt-bot monkey [FIRST_SEED"},
      {"tilebelt-bot", {"monkey", nonsense}, 2, nonsenseShown},
      {"tilebelt-bot", {"campaign", "x"}, 2, "SEED must be a whole number from 0 to"},
      {"tilebelt-bot", {"monkey", "0", "-5"}, 2, "SEEDS must be a whole number from 1 to"},
      {"tilebelt-bot", {"campaign", "1", "99999999999"}, 2, "LEVELS must be a whole number"},
      {"tilebelt-bot", {"campaign", "1", "2", "3"}, 2, "unexpected argument \"3\""},
      {"tilebelt-bot", {}, 2, "MODE is missing"},
      {"tilebelt-preview", {"--help"}, 0, "usage: tilebelt-preview LOCATION"},
      {"tilebelt-preview", {"burger", "out.png", "home", "abc"}, 2, "LOOK must be a whole number from -1 to 3"},
      {"tilebelt-preview", {"burger", "out.png", "home", "7"}, 2, "LOOK must be a whole number from -1 to 3"},
      {"tilebelt-preview", {"burger", "out.png", "props", "-3"}, 2, "not \"-3\""},
      {"tilebelt-preview", {"burger", "out.png", "prop", "1", "+2"}, 2, "ID must be a whole number"},
      {"tilebelt-preview", {"burger", "--help.png", "home"}, 2, "unknown option \"--help.png\""},
      {"tilebelt-preview", {"burger", "-1", "home"}, 2, "unknown option \"-1\""},
      {"tilebelt-preview", {"burger", "out.png", "zoom"}, 2, "VIEW must be one of home, upgrades"},
      {"tilebelt-preview", {"park", "out.png", "people", "nosuchtrigger"}, 2, "TRIGGER \"nosuchtrigger\" is not"},
      {"tilebelt-portraits", {"--help"}, 0, "usage: tilebelt-portraits ASSETS"},
      {"tilebelt-portraits", {"--version"}, 2, "unknown option \"--version\""},
      {"tilebelt-portraits", {""}, 2, "ASSETS cannot be empty"},
      {"tilebelt-portraits", {"assets"}, 2, "ASSETS must be the built assets folder"},
      {"tilebelt-bench", {"--help"}, 0, "--benchmark_filter"},
      {"tilebelt-bench", {nonsense}, 2, nonsenseShown},
      {"tilebelt-bench", {"--benchmark_repetitions=x"}, 2, "\"--benchmark_repetitions=x\""},
      {"tilebelt-bench", {"--benchmark_format=xml"}, 2, "\"--benchmark_format=xml\""},
      {"tilebelt-bench", {"--benchmark_out=--help"}, 2, "--benchmark_out needs a file"},
      {"tilebelt-bench",
       {benchList, "--benchmark_repetitions=-5"},
       2,
       R"(--benchmark_repetitions must be a whole number from 1 to 100000, not "-5")"},
      {"tilebelt-bench", {benchList, "--benchmark_repetitions=-0"}, 2, R"(not "-0")"},
      {"tilebelt-bench", {benchList, "--benchmark_repetitions="}, 2, R"(--benchmark_repetitions must be)"},
      {"tilebelt-bench", {benchList, "--benchmark_repetitions=2147483647"}, 2, R"(not "2147483647")"},
      {"tilebelt-bench",
       {benchList, "--benchmark_min_time=nan"},
       2,
       R"(--benchmark_min_time must be a number of seconds above 0 and at most 86400, not "nan")"},
      {"tilebelt-bench", {benchList, "--benchmark_min_time=0"}, 2, R"(not "0")"},
      {"tilebelt-bench", {benchList, "--benchmark_min_time=1e99"}, 2, R"(not "1e99")"},
      {"tilebelt-bench",
       {benchList, "--benchmark_min_warmup_time=-1"},
       2,
       R"(--benchmark_min_warmup_time must be a number of seconds from 0 to 86400, not "-1")"},
      {"tilebelt-bench", {benchList, "--benchmark_min_warmup_time=inf"}, 2, R"(not "inf")"},
      {"tilebelt-bench", {benchList, "--benchmark_min_time= 0x1p-3"}, 0, "BareLoop"},
      {"tilebelt-bench",
       {benchList, "--benchmark_repetitions=+3", "--benchmark_min_warmup_time=0", "--benchmark_filter=^BareLoop"},
       0,
       "BareLoop"},
      {"tilebelt-bench",
       {benchList},
       2,
       R"(BENCHMARK_REPETITIONS must be a whole number from 1 to 100000, not "-5")",
       {"BENCHMARK_REPETITIONS=-5"}},
      {"tilebelt-bench",
       {benchList},
       2,
       R"(BENCHMARK_MIN_TIME must be a number of seconds)",
       {"BENCHMARK_MIN_TIME=-1"}},
      {"tilebelt-bench", {benchList, "--benchmark_repetitions=2"}, 0, "BareLoop", {"BENCHMARK_REPETITIONS=-5"}},
      {"tilebelt-tests", {"--help"}, 0, "--gtest_filter"},
      {"tilebelt-tests", {nonsense}, 2, nonsenseShown},
      {"tilebelt-tests", {"--gtest_nonsense"}, 2, "unknown option \"--gtest_nonsense\""},
      {"tilebelt-tests", listing("--gtest_repeat=0"), 2,
       R"(--gtest_repeat must be a whole number from 1 to 2147483647, or below 0 to repeat for ever, not "0")"},
      {"tilebelt-tests", listing("--gtest_repeat=-0"), 2, R"(not "-0")"},
      {"tilebelt-tests", listing("--gtest_repeat="), 2, R"(--gtest_repeat must be)"},
      {"tilebelt-tests", listing("--gtest_repeat=-1"), 0, "Printable."},
      {"tilebelt-tests", listing("--gtest_repeat=-7"), 0, "Printable."},
      {"tilebelt-tests", listing("--gtest_random_seed=-5"), 2,
       R"(--gtest_random_seed must be a whole number from 0 to 99999, not "-5")"},
      {"tilebelt-tests", listing("--gtest_random_seed=100000"), 2, R"(not "100000")"},
      {"tilebelt-tests", listing("--gtest_random_seed=99999"), 0, "Printable."},
      {"tilebelt-tests", testsList, 2, R"(GTEST_REPEAT must be)", {"GTEST_REPEAT=0"}},
      {"tilebelt-tests",
       testsList,
       2,
       R"(GTEST_SHARD_INDEX must be a whole number from 0 to 2, not "3")",
       {"GTEST_TOTAL_SHARDS=3", "GTEST_SHARD_INDEX=3"}},
      {"tilebelt-tests",
       testsList,
       2,
       R"(GTEST_TOTAL_SHARDS must be a whole number from 1 to 2147483647, not "x")",
       {"GTEST_TOTAL_SHARDS=x", "GTEST_SHARD_INDEX=0"}},
      {"tilebelt-tests",
       testsList,
       2,
       R"(GTEST_TOTAL_SHARDS must be a whole number from 1 to 2147483647, not "0")",
       {"GTEST_TOTAL_SHARDS=0", "GTEST_SHARD_INDEX=0"}},
      {"tilebelt-tests",
       testsList,
       2,
       "GTEST_SHARD_INDEX is set, but GTEST_TOTAL_SHARDS is not",
       {"GTEST_SHARD_INDEX=0"}},
      {"tilebelt-tests",
       testsList,
       2,
       "GTEST_TOTAL_SHARDS is set, but GTEST_SHARD_INDEX is not",
       {"GTEST_TOTAL_SHARDS=2"}},
      {"tilebelt-tests", testsList, 0, "Printable.", {"GTEST_TOTAL_SHARDS=2", "GTEST_SHARD_INDEX=1"}},
      {"tilebelt-patterns", {"--help"}, 0, "usage: tilebelt-patterns PROJECT_FOLDER"},
      {"tilebelt-patterns", {kProject, nonsense}, 2, nonsenseShown},
      {"tilebelt-patterns", {"."}, 2, "PROJECT_FOLDER must be the project's folder"},
      {play, {"--help"}, 0, "--build-only"},
      {play, {nonsense}, 2, nonsenseShown},
      {play, {hidden}, 2, hiddenShown},
      {play, {"--config", "-\\"}, 2, R"(--config needs a value, not the option "-\\")"},
      {play, {"--size"}, 2, "--size needs a value"},
  };
  for (const Case& each : cases) {
    // The words follow the order that the env command takes: options first, then NAME=value pairs,
    // then the program and its arguments.
    std::vector<std::string> command{"--chdir=" + folder.path().string()};
    // None that this run was given.
    for (const char* variable : {"BENCHMARK_REPETITIONS", "BENCHMARK_MIN_TIME", "BENCHMARK_MIN_WARMUP_TIME",
                                 "GTEST_REPEAT", "GTEST_RANDOM_SEED", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX"}) {
      // This test may itself run as one shard of several or with a repeat count. Inherited, those
      // variables would change what the rows with no environment of their own see.
      command.insert(command.end(), {"-u", variable});
    }
    // Added after the removals, so a row's own variables are set in the end.
    command.insert(command.end(), each.environment.begin(), each.environment.end());
    // The play command is given by its full path; the other names are looked up among the built
    // programs.
    command.push_back(each.program.starts_with('/') ? each.program : BuiltProgram(each.program));
    command.insert(command.end(), each.arguments.begin(), each.arguments.end());
    const Process::Result result = Process(command).Finish();
    // Escaped, because the arguments hold raw control characters that would garble the test
    // report.
    const std::string what = engine::Printable(
        fmt::format("{} {} {}", fmt::join(each.environment, " "), each.program, fmt::join(each.arguments, " ")));
    EXPECT_EQ(result.status, each.status) << what << "\n" << result.errors;
    if (each.status == 0) {
      EXPECT_THAT(result.output, HasSubstr(each.says)) << what;
      // A successful run must not warn either: a value that is taken is taken silently.
      EXPECT_EQ(result.errors, "") << what;
    } else {
      EXPECT_THAT(result.errors, HasSubstr(each.says)) << what;
      // Exactly one line break also proves that the one inside the nonsense option was escaped and
      // not printed raw.
      EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << what << "\n" << result.errors;
      // The line goes in without its line break, and ReadBack has to make sense of it, so an
      // escape it cannot read fails here. If nothing was printed, size() - 1 wraps to the largest
      // value and substr simply returns the empty text.
      EXPECT_NE(ReadBack(result.errors.substr(0, result.errors.size() - 1)), std::nullopt) << what;
    }
  }
  // Checked once after all the rows. The processes start in this folder, so a relative file such
  // as the out.png of the preview rows would turn up here if a program began work before it had
  // read the rest.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// The command names the game's options as the game does, beside its own.
TEST(Programs, PlayListsTheGamesOptionsBesideItsOwn) {
  // Both texts come from real runs, so an option changed in the game alone makes the comparison
  // fail.
  const std::string game = Process({BuiltProgram("tilebelt"), "--help"}).Finish().output;
  const std::string play = Process({kProject / "play", "--help"}).Finish().output;
  std::istringstream lines(game);
  int options = 0;
  for (std::string line; std::getline(lines, line);) {
    // Option lines are indented by two spaces; usage, headings and continued descriptions are
    // passed over.
    if (!line.starts_with("  --")) continue;
    ++options;
    // getline drops the line break. Putting it back makes the match reach the end of the line, so
    // a longer description in play does not pass.
    EXPECT_THAT(play, HasSubstr(line + "\n"));
  }
  // Without this count the loop would pass on an empty help text or a new layout in which no line
  // matches. Adding or removing an option of the game means changing the number.
  EXPECT_EQ(options, 5);
}

}  // namespace
}  // namespace driver
