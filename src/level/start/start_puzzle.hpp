// Makes the board of a stage from its pattern, and is the way in to the shuffle booster.
#pragma once

#include "core/prelude.hpp"
#include "level/scenario/scenario_stages_data.hpp"

namespace game {

class Puzzle;
class TilesBelt;

class StartPuzzle : public Component {
 public:
  using PuzzleParameters = game::PuzzleParameters;

  // The different pictures on the board, and how many were asked for.
  static inline Global<int> totalItemCount;
  static inline Global<int> systemTotalItemCount;
  // Raised by the shuffle perk.
  static inline Event<> SHUFFLE;

  // Wired by the scene. The template makes an inactive node with a `Puzzle` on it.
  Template boardTemplate;
  Ref<TilesBelt> belt;

  // The current board, if there is one.
  Ref<Puzzle> puzzle() const { return _puzzle; }

  // Replaces the board with an inactive one of that pattern. False, with nothing changed, if it cannot be played.
  bool CreatePuzzle(const Data_Puzzle& header);
  bool LoadPuzzle(const PuzzleParameters& parameters);
  bool StartPuzzleWithLoadedParameters(const PuzzleParameters& parameters) { return LoadPuzzle(parameters); }
  static void ResetPuzzleItemCount();

  // The booster bar's shuffle, for a charge or for coins.
  void Shuffle();
  void Shuffle_Backpack();

  void RestartCurrentPuzzle();
  void WinPuzzle();
  void ClearPuzzle();
  void ClearBelt();

 private:
  void OnEnable() override;
  void OnDisable() override;
  bool CanShuffle() const;
  void StartShuffle();

  Ref<Puzzle> _puzzle;
};

}  // namespace game
