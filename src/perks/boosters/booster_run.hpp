// One booster action in progress. It lives on its board and hosts its timeline, so it ends once: when it has
// finished, or when the board goes.
#pragma once

#include <functional>

#include "core/prelude.hpp"

namespace game {

class Puzzle;

class BoosterRun final : public Component {
 public:
  using Ending = std::function<void(bool finished)>;
  explicit BoosterRun(Ending ended) : _ended(std::move(ended)) {}

  static BoosterRun& Start(Puzzle& board, Ending ended);
  // Sets the in-action flag and stops board input until the run ends.
  static BoosterRun& Hold(Puzzle& board);
  // The same, for a caller that has set the flag itself.
  static BoosterRun& TakeOver(Puzzle& board);
  // Holds the board for a perk from the backpack: counts the use, gives the backpack time to close, then acts.
  static void FromBackpack(Puzzle& board, Action countUse, std::function<void(BoosterRun&)> act);

  // Destroyed with the run, should it still be there.
  Node& Keep(Node& prop);
  Node& Release(Node& prop);
  void OpenVignette(Picture sprite);
  void CloseVignette();
  void Finish() { End(true); }

 private:
  void OnDisable() override { End(false); }
  void End(bool finished);

  Ending _ended;
  Refs<Node> _props;
  bool _hasVignette = false;
};

}  // namespace game
