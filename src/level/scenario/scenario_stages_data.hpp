// The stages of the level in progress, saved so that every attempt plays the same patterns.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/content/data_puzzle.hpp"

namespace game {

struct PuzzleParameters {
  static constexpr int kDefaultItems = 4;

  PuzzleParameters() = default;
  PuzzleParameters(PuzzleDifficulty difficulty, std::string uid, int totalItems, std::string name)
      : _uid(std::move(uid)), _name(std::move(name)), _difficulty(difficulty), _items(totalItems) {}

  // Empty in an entry that only pads the list.
  std::string _uid;
  std::string _name;
  int _step = 0;
  PuzzleDifficulty _difficulty = PuzzleDifficulty::EASY;
  // How many different pictures the stage shows.
  int _items = kDefaultItems;
  int _group = 0;
  std::vector<std::string> content;

  bool operator==(const PuzzleParameters&) const = default;
};
BOOST_DESCRIBE_STRUCT(PuzzleParameters, (), (_uid, _name, _step, _difficulty, _items, _group, content))

struct ScenarioStagesData {
  std::string _rawRemoteData;
  // By stage index.
  std::vector<PuzzleParameters> stagesParameters;

  static std::optional<ScenarioStagesData> Load();
  static void Clear();
  // Changes one stage of the saved record.
  static void Remember(int stage, PuzzleParameters parameters);
  void Save() const;

  std::optional<PuzzleParameters> Stage(int stage) const;
  void SetStage(int stage, PuzzleParameters parameters);
};
BOOST_DESCRIBE_STRUCT(ScenarioStagesData, (), (_rawRemoteData, stagesParameters))

}  // namespace game
