// The belt is full: play on for coins, or give up.
#pragma once

#include <vector>

#include "ui/panels/panel.hpp"

namespace game {

class Panel_PuzzleQuit;
class TilesBelt;

class Panel_TableIsFull final : public Panel_Extended {
 public:
  struct Parts {
    Ref<Text> btn_continue_cost;
    // Show the tiles that playing on would take off the belt.
    Refs<Image> tilePictures;
  };
  explicit Panel_TableIsFull(Parts parts) : _parts(std::move(parts)) {}

  // Both last for one level.
  static inline Global<int> puzzleFailTimes;
  static inline Global<std::vector<float>> DISCOUNTS;

  static void PuzzleFailed() { ++*puzzleFailTimes; }
  static void PuzzleFailReset() { puzzleFailTimes = 0; }
  static void ResetDiscount() { DISCOUNTS->clear(); }
  static void AddDiscount(float percent) { DISCOUNTS->push_back(percent * 0.01f); }
  // The share of the price that is left to pay.
  static float DISCOUNT();
  // The full price of the level's nth failure.
  static int GetPenaltyValues(int failTimes);
  static int ContinueCost();
  static int TilesToMove();

  Ref<TilesBelt> belt;
  Ref<Panel_PuzzleQuit> _panel_puzzleQuit;

  // Pays, clears the belt's end and resumes the level.
  void Continue();
  // Goes on to the quit dialog, which comes back here unless the player decides.
  void GiveUp();

 private:
  void OnEnable() override;
  void OpenAnimation() override;
  void CloseAnimation() override;
  bool Pay();
  void ShowTiles();

  Parts _parts;
};

}  // namespace game
