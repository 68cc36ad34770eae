// The driver with the whole game on it: its configuration, its launches and what it reports.
#pragma once

#include <concepts>
#include <map>

#include "driver/driver.hpp"
#include "kit/setup.hpp"

namespace game {
class PuzzleTile;
}

namespace driver {

// A line of analytics.jsonl.
struct AnalyticsEvent {
  double time = 0;
  std::string name;
  int level = 0;
  std::string tag;
  std::vector<std::int64_t> ints;
  std::vector<std::string> texts;
};

// A tile on the board or in the stash.
struct SeenTile {
  std::string tag;
  Vec2 centre;
  int layer = 0;
  // A tap there now would take it.
  bool free = false;
  engine::Ref<game::PuzzleTile> tile;
};

class GameDriver : public Driver {
 public:
  using Driver::Driver;

  // Each lays a key over the remote document for the launches that follow.
  void SetConfig(const std::string& key, std::string_view text);
  template <class Number>
    requires std::is_arithmetic_v<Number>
  void SetConfig(const std::string& key, Number value) {
    SetConfigJson(key, std::same_as<Number, bool> ? (value ? "true" : "false") : std::to_string(value));
  }
  void SetConfigJson(const std::string& key, std::string json) { _config[key] = std::move(json); }

  // Stops at the loading scene's first frame.
  void Launch();
  // Goes on until the loading scene has given way to the first real one.
  void Boot();
  // Quits, unless the game has already ended, and boots again on the same data folder.
  void Relaunch(double secondsLater = 0);

  // Oldest first; all of them, or those of one name.
  std::vector<AnalyticsEvent> Analytics(std::string_view name = {});

  std::vector<SeenTile> Tiles() const;
  // The tags, left to right.
  std::vector<std::string> Belt() const;

  kit::Setup setup;

 private:
  std::string RemoteDocument() const;

  std::map<std::string, std::string> _config;
};

}  // namespace driver
