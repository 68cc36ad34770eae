/*
 * Turns one line of text into a call on a `GameDriver` and into a JSON object that tells how it
 * went. `Answer` opens the object with "ok", `Run` picks the command by the first word and hands
 * the same stream on to `Arguments`, and `Look` adds its members to the object that is still open.
 * Whatever throws on the way replaces the half-written object by an error, so a reply is either a
 * whole success or a whole failure.
 */
#include "driver/commands.hpp"

#include <fmt/format.h>
#include <sstream>

#include "driver/game_driver.hpp"
#include "engine/data/records.hpp"
#include "engine/scene/clock.hpp"

namespace driver {
namespace {

using engine::JsonWriter;

constexpr double kLongestWait = 24 * 60 * 60;
constexpr double kLongestAbsence = 1e9;
constexpr double kFarthestPixel = 1e5;

// What follows the command's name. Each reading takes all of it, so a command with a slip in it does nothing.
class Arguments {
 public:
  explicit Arguments(std::istringstream& words) : _words(words) {}

  // Extraction skips white space, so blanks at the end of a line pass and only a further word
  // throws.
  void None() {
    if (std::string extra; _words >> extra) throw std::invalid_argument(fmt::format("unexpected \"{}\"", extra));
  }
  double Seconds(double most) {
    const double seconds = Number(0, most);
    None();
    return seconds;
  }
  Vec2 Pixel() {
    const double x = Number(-kFarthestPixel, kFarthestPixel);
    const double y = Number(-kFarthestPixel, kFarthestPixel);
    None();
    return {x, y};
  }
  // `ignore` drops the one character that ended the command's name; the rest is kept with its
  // blanks, so "shot a picture.png" yields "a picture.png". After a bare "key" the stream is at
  // its end, nothing is read, and the empty text throws.
  std::string Text() {
    std::string text;
    std::getline(_words.ignore(), text);
    if (text.empty()) throw std::invalid_argument("an argument is missing");
    return text;
  }

 private:
  // Both limits are themselves allowed. A word that is no number fails the extraction, and NaN
  // would fail the comparisons, so either ends in the throw.
  double Number(double least, double most) {
    double number = 0;
    if (_words >> number && number >= least && number <= most) return number;
    throw std::invalid_argument(fmt::format("expected a number from {} to {}", least, most));
  }

  // Shared with `Run`, which has to take the command's name from it before any argument is read.
  std::istringstream& _words;
};

template <class Value>
void Member(JsonWriter& out, std::string_view key, const Value& value) {
  out.Key(key);
  engine::WriteValue(out, value);
}

void Look(GameDriver& driver, JsonWriter& out) {
  Member(out, "time", engine::clocks::UnscaledTime());
  Member(out, "scene", driver.Scene());
  Member(out, "texts", driver.Texts());
  out.Key("buttons");
  out.BeginArray();
  for (const SeenButton& button : driver.Buttons()) {
    out.BeginObject();
    Member(out, "name", button.name);
    Member(out, "text", button.text);
    Member(out, "x", std::lround(button.centre.x));
    Member(out, "y", std::lround(button.centre.y));
    Member(out, "w", std::lround(button.size.x));
    Member(out, "h", std::lround(button.size.y));
    out.EndObject();
  }
  out.EndArray();
  out.Key("tiles");
  out.BeginArray();
  for (const SeenTile& tile : driver.Tiles()) {
    out.BeginObject();
    Member(out, "tag", tile.tag);
    Member(out, "x", std::lround(tile.centre.x));
    Member(out, "y", std::lround(tile.centre.y));
    Member(out, "layer", tile.layer);
    Member(out, "free", tile.free);
    out.EndObject();
  }
  out.EndArray();
  Member(out, "belt", driver.Belt());
  // Looking does not clear the errors, so each later look repeats them.
  Member(out, "errors", driver.Errors());
}

void Run(GameDriver& driver, std::string_view line, JsonWriter& out) {
  std::istringstream words{std::string(line)};
  std::string command;
  words >> command;
  Arguments arguments(words);
  if (command == "wait") return driver.Wait(arguments.Seconds(kLongestWait));
  if (command == "away") return driver.Away(arguments.Seconds(kLongestAbsence));
  if (command == "tap") return driver.TapAt(arguments.Pixel());
  if (command == "press") return driver.Press(arguments.Pixel());
  if (command == "move") return driver.Move(arguments.Pixel());
  if (command == "key") return driver.Key(arguments.Text());
  if (command == "type") return driver.Type(arguments.Text());
  if (command == "shot") return driver.Shot(arguments.Text());
  // Commands without arguments are told apart from unknown ones before anything is done, so "quit
  // now" throws in `None` and does not quit. An empty line leaves `command` empty and is refused
  // here.
  if (command != "look" && command != "release" && command != "cancel" && command != "quit") {
    throw std::invalid_argument(fmt::format("unknown command \"{}\"", command));
  }
  arguments.None();
  if (command == "look") Look(driver, out);
  if (command == "release") driver.Release();
  if (command == "cancel") driver.Cancel();
  if (command == "quit") driver.Quit();
}

}  // namespace

std::string Answer(GameDriver& driver, std::string_view line) {
  JsonWriter out;
  try {
    out.BeginObject();
    Member(out, "ok", true);
    Run(driver, line, out);
  } catch (const std::exception& error) {
    // The writer already holds "ok": true and perhaps half a look, so it starts over.
    out = {};
    out.BeginObject();
    Member(out, "ok", false);
    Member(out, "error", std::string(error.what()));
  }
  out.EndObject();
  return out.text();
}

}  // namespace driver
