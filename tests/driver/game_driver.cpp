/*
 * Launches the game with the test's configuration merged into its remote document and reads its
 * state back. Overrides gather in `_config` and are merged at each launch, so setting one changes
 * nothing in a run already going. Tiles and belt are read from live game objects, analytics from a
 * file, which also holds after the run has ended.
 */
#include "driver/game_driver.hpp"

#include <sstream>

#include "board/belt/belt_slot.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "board/tiles/tile_touch.hpp"
#include "engine/data/records.hpp"
#include "engine/render/camera.hpp"
#include "scenes/launch.hpp"

namespace driver {

BOOST_DESCRIBE_STRUCT(AnalyticsEvent, (), (time, name, level, tag, ints, texts))

void GameDriver::SetConfig(const std::string& key, std::string_view text) {
  SetConfigJson(key, engine::ToJson(std::string(text)));
}

std::string GameDriver::RemoteDocument() const {
  // With no key to lay over it, the setup's document goes out as it is, even when empty. With one,
  // an empty document is first replaced by the bundled file, so the other keys keep their values.
  if (_config.empty()) return setup.remoteDocument;
  using Document = std::map<std::string, engine::Json>;
  auto document = engine::FromJson<Document>(setup.remoteDocument.empty() ? Assets().Read("config/player.json")
                                                                          : setup.remoteDocument);
  for (const auto& [key, json] : _config) document[key] = engine::Json::Parse(json, key);
  return engine::ToJson(document);
}

void GameDriver::Launch() {
  // A copy, so that `setup` stays as the test wrote it and each launch merges afresh.
  kit::Setup configured = setup;
  configured.remoteDocument = RemoteDocument();
  Start();
  game::Launch(configured);
  Frames();
}

void GameDriver::Boot() {
  Launch();
  // `loading` is captured once, before the first check; `Launch` has already run a frame.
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

std::vector<SeenTile> GameDriver::Tiles() const {
  const auto belt = game::TilesBelt::instance;
  if (!belt || !belt->_puzzle) return {};
  const auto touch = game::TileTouch::instance;
  const bool listening = touch->AcceptsInput() && belt->GetFreeSlotsCount() > 0;

  std::vector<SeenTile> tiles;
  for (const auto& tile : belt->_puzzle->GetExistingPuzzleTiles()) {
    const Vec2 pixel = engine::Camera::main->WorldToScreen(tile->node().position());
    // `TileAt` is asked with the engine's own pixel; only the reported centre is flipped. A tile
    // whose centre lies under another is not free.
    const bool free = listening && tile->IsFree() && tile->Interaction() && touch->TileAt(pixel) == tile;
    tiles.push_back({tile->Tag(), FromScreen(pixel), tile->_progress.data.y, free, tile});
  }
  return tiles;
}

std::vector<std::string> GameDriver::Belt() const {
  if (!game::TilesBelt::instance) return {};
  // A copy, so that dropping empty slots and sorting leave the belt's own list alone.
  auto slots = game::TilesBelt::instance->_slots;
  std::erase_if(slots, [](const auto& slot) { return !slot || !slot->tile; });
  std::ranges::stable_sort(slots, {}, [](const auto& slot) { return slot->index; });
  std::vector<std::string> tags;
  for (const auto& slot : slots) tags.push_back(slot->tile->Tag());
  return tags;
}

}  // namespace driver
