// The row of slots under the board: it takes the submitted tiles, keeps like next to like and notices when it is full.
#pragma once

#include <memory>
#include <vector>

#include "core/prelude.hpp"
#include "perks/boosters/i_erase_undo_logs.hpp"

namespace game {

class BeltConfigurations;
class BeltModifications;
class BeltSlot;
class BeltTilesMatcher;
class Booster_Erase;
class Booster_Undo;
class IMatchFeedbackProvider;
class Puzzle;
class PuzzleTile;
class StashPoints;

class TilesBelt final : public Component, public IEraseUndoLogs {
 public:
  enum class DoActionAt { AfterShow, BeforeHide };

  static constexpr float kScale = 2;

  static inline Ref<TilesBelt> instance;
  static inline Callback<Ref<PuzzleTile>> AddTile;
  static inline Callback<Ref<Node>> TriggerTilesMatch;
  static inline Callback<> ShowBelt;
  static inline Event<> BeltShown;
  static inline Event<> BeltHidingStarted;
  // The free move and undo of the usable perks.
  static inline Callback<Action> ERASE;
  static inline Callback<Action> UNDO;

  struct Parts {
    Ref<BeltConfigurations> configurations;
    Ref<BeltModifications> modifications;
    Ref<IMatchFeedbackProvider> feedback;
    Ref<StashPoints> stashPoints;
    Ref<Node> stash;
    // The parent of the slots.
    Ref<Node> points;
    Template slot;
  };
  explicit TilesBelt(Parts parts);
  ~TilesBelt() override;

  // Makes the matcher and the boosters; later calls do nothing.
  void Initialize();

  // Does nothing without a free slot.
  void AddTileToBelt(Ref<PuzzleTile> tile);
  bool Holds(Ref<PuzzleTile> tile) const;
  void RemoveFromSlots(Ref<BeltSlot> slot);
  void RemoveFromSlots(const Refs<BeltSlot>& slots);

  int GetTilesCountInBelt() const { return static_cast<int>(_slots.size()); }
  // The layout's points, whether blocked or not.
  int GetTotalSlotsCount() const;
  int GetFreeSlotsCount() const;
  bool AreSettingsReady() const;
  // Never while a match is waiting.
  bool IsFull() const;
  // Stops input and reports the failure if the belt is full.
  void OnBeltFilled();

  // Runs once, at the next such moment.
  void AddAction(DoActionAt at, Action action);
  void Clear();
  void Reset();
  void SetVerticalPosition(const Camera& camera);

  // Continues after a full belt by moving its last tiles into the stash.
  void PlayOnStash(int amount);
  void Undo_Perk(Action callback);
  void Erase_Perk(Action callback);
  void Undo_Booster();
  void Erase_Booster();
  bool IsStashInProgress() const;
  BeltTilesMatcher& Matcher() const { return *_matcher; }

  Event<Ref<PuzzleTile>> BeforeTileAddedToBelt;
  // With the tile's local scale before its flight.
  Event<Ref<PuzzleTile>, Vec3> TileAddedToBelt;
  Event<> OnBeltFull;
  Event<> OnPuzzleStart;

  Ref<BeltConfigurations> TilesBeltConfigurations;
  Ref<BeltModifications> TilesBeltModifications;
  // In order of arrival, until a match sorts them.
  Refs<BeltSlot> _slots;
  Ref<Puzzle> _puzzle;
  Ref<StashPoints> _stashPoints;
  Ref<Node> _stash;
  std::unique_ptr<Booster_Undo> _boosterUndo;
  std::unique_ptr<Booster_Erase> _boosterErase;

  Template _tile_marker;
  Template _animation_booster_undo_object;
  Template _animation_booster_erase_object;
  Picture _vignetteSpriteUndo;
  Picture _vignetteSpriteErase;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  int Capacity() const;
  int InsertionIndex(const PuzzleTile& tile) const;
  Ref<BeltSlot> CreateNewBeltSlotForTile(PuzzleTile& tile);
  void ProcessMerges(Ref<Node> key);
  void SortAfterMatch();
  void Init();
  void HideBelt();
  Routine HideWhenEmpty();

  Ref<IMatchFeedbackProvider> _feedback;
  Ref<Node> _points;
  Template _slotTemplate;
  std::unique_ptr<BeltTilesMatcher> _matcher;
  std::vector<Action> AfterShow;
  std::vector<Action> BeforeHide;
  RoutineHandle _hiding;
  Tween _fullReport;
  bool initialized = false;
};

Ref<TilesBelt> BuildBelt(Node& parent, Ref<IMatchFeedbackProvider> feedback);

}  // namespace game
