// The shared ways of playing: everything here is done by taps on the real scenes, except for getting to a level.
#pragma once

#include "driver/game_driver.hpp"

namespace driver {

enum class Tutorials : bool { Off, On };

class Player : public GameDriver {
 public:
  using GameDriver::GameDriver;

  // Before a launch: a player who has reached this campaign level, counted from 0.
  void SetLevel(int level, Tutorials tutorials = Tutorials::Off);
  // The same, then boots and goes into the puzzle scene.
  void BootAtLevel(int level, Tutorials tutorials = Tutorials::Off);
  // From whatever scene is up, without the curtain.
  void EnterLevel();
  // Before a launch: levels of three stages and no perk picks.
  void SkipPerkPicks();

  // Waits until the cards can be taken, closing any introduction of a mechanic.
  void WaitForPerkPick();
  void PickPerk(int card = 0);
  // Gets past picks, introductions and tutorials until a tile can be taken.
  void WaitForBoard();

  std::vector<SeenTile> FreeTiles() const;
  // Taps it, and waits for any match that it makes.
  void TakeTile(const SeenTile& tile);
  // Takes that many tiles, avoiding matches where it can.
  void TakeUnmatched(int count);
  // Takes the next tile of a winning order.
  void TakeBestTile();

  // Each goes on from wherever the level stands. A deal that cannot be won is paid through with coins.
  void WinStage();
  // Until the level-complete panel has opened.
  void WinLevel();
  // Until the belt-full panel offers to play on.
  void LoseStage();

 protected:
  bool IsPerkPickOpen() const;
  // Taps the button that a hint's finger points at, if there is one.
  bool FollowFinger();

 private:
  // Taps whatever stands between the player and the board, if anything does.
  void ClearTheWay();
  bool TapIfThere(std::string_view button);

  engine::Refs<game::PuzzleTile> _plan;
};

}  // namespace driver
