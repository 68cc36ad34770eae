// The one way to change the saved puzzle data during play.
#pragma once

#include "level/mechanics/mechanics.hpp"

namespace game {

class PuzzleData;

class IPuzzleModel {
 public:
  virtual ~IPuzzleModel() = default;
  virtual void MarkPuzzleMechanicsIntroduced(MECHANICS mechanicType) = 0;
};

class PuzzleModel final : public IPuzzleModel {
 public:
  explicit PuzzleModel(PuzzleData& data) : _data(data) {}

  void MarkPuzzleMechanicsIntroduced(MECHANICS mechanicType) override;

 private:
  PuzzleData& _data;
};

}  // namespace game
