/*
 * Turns the command line into Options, hands them to the given function and converts the outcome
 * into an exit status. ReadOptions walks the arguments once and leaves the checking of values to
 * small readers, which throw UsageError on a bad one. Main catches that, and any other standard
 * exception, prints one line and picks the status. A request for help or the version ends with 0,
 * and the function isn't called.
 */
#include "platform/application.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fmt/format.h>

#include "engine/data/json.hpp"
#include "engine/scene/errors.hpp"
#include "platform/storage/folders.hpp"

namespace platform {
namespace {

constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;
constexpr int kSmallestSide = 90;
constexpr int kLargestSide = 8192;
// The last second of the year 9999.
constexpr std::int64_t kLatestTime = 253402300799;

constexpr std::string_view kCommonHelp = R"(  --data-dir DIR  where progress is kept (default: $XDG_DATA_HOME/tilebelt)
  --config FILE   the remote document, a JSON object of configuration keys
  --size WxH      the size of the window
  --version       print the version
  --help          print this text
)";
constexpr std::string_view kDriverHelp = R"(  --seed N        the seed of the random generator
  --now SECONDS   the wall clock at launch, in Unix seconds

Plays the game with no window, on a virtual clock. Reads one command a line and answers each with one JSON line:
  wait S | look | tap X Y | press X Y | move X Y | release | cancel | key NAME | type TEXT | away S | shot FILE | quit
)";

// Marks a mistake in the arguments, which lets Main tell it from a failure at run time.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Accepts the text only if all of it is a number in range. "12x" fails because parsing stops
// before the x; empty text, a leading space or plus sign, and a number too big for the type fail
// too.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number least, Number most) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  const bool sound = error == std::errc() && end == text.data() + text.size() && number >= least && number <= most;
  return sound ? std::optional(number) : std::nullopt;
}

// The type of `most` decides how the text is read: unsigned 64-bit for --seed, signed for --now.
// There "-5" parses, and is then refused for being below 0.
template <class Number>
Number ReadNumber(std::string_view option, std::string_view text, Number most) {
  if (const auto number = ParseNumber<Number>(text, 0, most)) return *number;
  throw UsageError(fmt::format("{} needs a whole number from 0 to {}, not \"{}\"", option, most, text));
}

// "720x1280" splits at the first x into 720 and 1280. "720x" leaves an empty height and
// "720x1280x2" a height of "1280x2", and both are refused.
glm::ivec2 ReadSize(std::string_view text) {
  if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
    const auto width = ParseNumber(text.substr(0, cross), kSmallestSide, kLargestSide);
    const auto height = ParseNumber(text.substr(cross + 1), kSmallestSide, kLargestSide);
    if (width && height) return {*width, *height};
  }
  throw UsageError(fmt::format("--size needs WxH, each from {} to {}, not \"{}\"", kSmallestSide, kLargestSide, text));
}

// Returns the text itself; it is parsed here only to report a bad document at launch.
std::string ReadRemoteDocument(std::string_view file) {
  std::optional<std::string> text = ReadFile(file);
  if (!text) throw UsageError(fmt::format("cannot read the --config file {}", file));
  try {
    if (engine::Json::Parse(*text, std::string(file)).kind() == engine::Json::Kind::Object) return std::move(*text);
  } catch (const engine::JsonError& error) {
    // Rethrown as a usage error, so that malformed JSON also ends with status 2.
    throw UsageError(error.what());
  }
  throw UsageError(fmt::format("the --config file {} is not a JSON object", file));
}

std::filesystem::path DefaultDataDir() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG base directory specification asks, and HOME is
  // tried next.
  if (data && std::filesystem::path(data).is_absolute()) return std::filesystem::path(data) / "tilebelt";
  const char* home = std::getenv("HOME");
  if (home && *home != '\0') return std::filesystem::path(home) / ".local/share/tilebelt";
  throw std::runtime_error("there is no home folder to keep progress in: pass --data-dir");
}

// Nothing when the arguments only asked for a text.
std::optional<Options> ReadOptions(Program program, std::string_view name, std::span<char*> arguments) {
  // The game refuses --seed and --now as unknown options, because their branches need this to be
  // true.
  const bool driver = program == Program::Driver;
  Options options;
  // Options take effect in order: "--help --bad" prints the help, while "--bad --help" fails at
  // the first one. A repeated option keeps its last value.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    // Moves the loop's own index on to the value, so it may be called only once per option.
    // `option` still names the option itself in the messages.
    const auto value = [&]() -> std::string_view {
      if (++i == arguments.size() || *arguments[i] == '\0') throw UsageError(fmt::format("{} needs a value", option));
      return arguments[i];
    };
    // Never an option taken for a folder or a file.
    const auto path = [&] {
      const std::string_view text = value();
      // Catches "--data-dir --size". A folder whose name does start with a dash can be passed as
      // "./-name".
      if (text.starts_with('-')) throw UsageError(fmt::format("{} needs a value, not the option \"{}\"", option, text));
      return text;
    };
    if (option == "--help") {
      fmt::print("Usage: {} [options]\n\n{}{}", name, kCommonHelp, driver ? kDriverHelp : "");
      return std::nullopt;
    }
    if (option == "--version") {
      fmt::print("{} {}\n", name, Facts().version);
      return std::nullopt;
    }
    if (option == "--data-dir") {
      options.dataDir = path();
    } else if (option == "--config") {
      options.remoteDocument = ReadRemoteDocument(path());
    } else if (option == "--size") {
      options.size = ReadSize(value());
    } else if (driver && option == "--seed") {
      options.seed = ReadNumber(option, value(), std::numeric_limits<std::uint64_t>::max());
    } else if (driver && option == "--now") {
      options.now = ReadNumber(option, value(), kLatestTime);
    } else {
      throw UsageError(fmt::format("unknown option \"{}\" (try --help)", option));
    }
  }
  // Looked up last, since it throws when there is no home folder, which doesn't matter if
  // --data-dir was given.
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  return options;
}

}  // namespace

engine::ApplicationFacts Facts() {
  return {.version = TILEBELT_VERSION, .identifier = "games.tilebelt.app", .platform = "Linux"};
}

int Main(Program program, std::span<char*> arguments, const std::function<int(const Options&)>& run) {
  // A broken connection or a file-size limit must fail one write, not end the game.
  engine::GuardStandardStreams();
  const std::string_view name = program == Program::Game ? "tilebelt" : "tilebelt-driver";
  try {
    const std::optional<Options> options = ReadOptions(program, name, arguments);
    return options ? run(*options) : 0;
  } catch (const std::exception& error) {
    // The line may show back an option, a file's name or its text, whatever bytes they hold: it is written escaped.
    engine::WriteErrorLine("{}: {}", name, error.what());
    // Casting the pointer gives null for another kind of exception, where casting a reference
    // would throw.
    return dynamic_cast<const UsageError*>(&error) ? kUsageStatus : kFailureStatus;
  }
}

}  // namespace platform
