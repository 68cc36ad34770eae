// The board of one stage. It builds itself from its pattern when it becomes active and tells how the stage stands.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/items/item.hpp"
#include "level/content/data_package.hpp"
#include "level/scenario/scenario_element.hpp"

namespace game {

class Booster_Shuffle;
class CastCharges;
class PuzzleTile;
class PuzzleTileSpriteManager;
struct PremadeTile;

class Puzzle final : public Component, public IScenarioElement {
 public:
  // The height of a pattern's layer 0.
  static constexpr float DepthOffset = 100;
  static constexpr int kCurrentDifficulty = -1;

  static inline Global<std::string> _currentPuzzleDp;
  static inline Event<> onPuzzleVisualSpawnEnd;
  // False from a board's creation until its tiles have dropped in.
  static inline Global<bool> isPuzzleSpawn;
  static inline Global<Refs<PuzzleTile>> _puzzleTiles;
  // Triples of gem and coin tiles for the next board.
  static inline Global<int> _gemsToSpawn;
  static inline Global<int> _coinsToSpawn;
  static inline Global<int> tilesCount{10000};

  struct Parts {
    Ref<Node> container;
    Ref<CastCharges> caster;
    Template tile;
  };
  explicit Puzzle(Parts wiring);
  ~Puzzle() override;

  ScenarioElementState GetState() const override;
  // The tiles that are not on the belt, in child order.
  Refs<PuzzleTile> GetExistingPuzzleTiles() const;
  Refs<PuzzleTile> GetExistingPuzzleTilesNoStash() const;
  game::Booster_Shuffle& BoosterShuffle() const { return *_boosterShuffle; }
  void Booster_Shuffle();
  void WinPuzzle();
  static void Debug_ToggleTileTags();

  static std::string GetPatternSequenceSaveFile(PuzzleDifficulty difficulty);
  static int GetPuzzleSequenceIndex(PuzzleDifficulty difficulty);
  static void SavePuzzleSequenceIndex(PuzzleDifficulty difficulty, int index);
  static void ClearAllSavePuzzleSequenceIndex(int index);

  // The number of item kinds in a stage of the current level.
  static int GetTotalItemsInStage(int stage, int difficulty = kCurrentDifficulty);
  static void FillPuzzleContent(PuzzleTileSpriteManager& tileManager, const Refs<PuzzleTile>& tiles,
                                int totalItemsInStage);
  static void ReFill_Puzzle_Content(int totalItemCount);
  static void AssignSpriteToTile(const std::vector<Item>& locationItems, PuzzleTile& tile, const std::string& tag);
  // False for a tile that the pattern gives no tag, unless it is in a side stack and so stays as it is.
  static bool AssignPremadePuzzleTileSprite(const std::vector<Item>& locationItems, PuzzleTile& tile,
                                            const std::vector<std::string>& mergedContent,
                                            std::vector<PremadeTile>& premadeTiles);
  static std::string CreateDefaultContentData();

  // The first one is the stage's pattern. Set it before the board becomes active.
  std::vector<Entity> parts;
  // Every tile built: the pattern's, then the side stacks'. Matched tiles read as null.
  Refs<PuzzleTile> _puzzleTileObjects;
  // The parent of every tile that is on the board or in the stash.
  Ref<Node> _puzzle;
  Ref<CastCharges> _caster;
  Template _animation_booster_shuffle_object;
  Picture _vignetteSpriteShuffle;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  void BuildStage(const Data_Puzzle_Content& content);
  PuzzleTile& AddTile(const Data_Tile& record, Vec3 position);
  void AddSideStacks(const Data_Puzzle_Content& content, const Box2& centres);
  void ApplyPuzzleMechanics();
  void Place(const Box2& centres);
  Routine CountCharges();
  Routine DropIn();
  void LightUp();
  void HoldAction(bool hold);

  // The board that has set the boosters' in-action flag for its drop-in.
  static inline Ref<Puzzle> _actionHolder;

  Template _tileTemplate;
  std::unique_ptr<game::Booster_Shuffle> _boosterShuffle;
  Ref<Node> placement;
  Refs<PuzzleTile> _stackTops;
  bool _built = false;
};

// The board template. Its root, which carries the `Puzzle`, is inactive.
Node& BuildBoard(Node& parent);

}  // namespace game
