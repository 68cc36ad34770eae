#include "driver/game_driver.hpp"

#include <sstream>

#include "engine/data/records.hpp"
#include "scenes/launch.hpp"

namespace driver {

BOOST_DESCRIBE_STRUCT(AnalyticsEvent, (), (time, name, level, tag, ints, texts))

void GameDriver::SetConfig(const std::string& key, std::string_view text) {
  SetConfigJson(key, engine::ToJson(std::string(text)));
}

std::string GameDriver::RemoteDocument() const {
  if (_config.empty()) return setup.remoteDocument;
  using Document = std::map<std::string, engine::Json>;
  auto document = engine::FromJson<Document>(setup.remoteDocument.empty() ? Assets().Read("config/player.json")
                                                                          : setup.remoteDocument);
  for (const auto& [key, json] : _config) document[key] = engine::Json::Parse(json, key);
  return engine::ToJson(document);
}

void GameDriver::Launch() {
  kit::Setup configured = setup;
  configured.remoteDocument = RemoteDocument();
  Start();
  game::Launch(configured);
  Frames();
}

void GameDriver::Boot() {
  Launch();
  RunUntil([this, loading = Scene()] { return Scene() != loading; });
  Frames();
}

void GameDriver::Relaunch(double secondsLater) {
  if (IsRunning()) Quit();
  PassTime(secondsLater);
  Boot();
}

std::vector<AnalyticsEvent> GameDriver::Analytics(std::string_view name) {
  std::vector<AnalyticsEvent> events;
  std::istringstream lines(Files().Read("analytics.jsonl").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    auto event = engine::FromJson<AnalyticsEvent>(line, "analytics.jsonl");
    if (name.empty() || event.name == name) events.push_back(std::move(event));
  }
  return events;
}

}  // namespace driver
