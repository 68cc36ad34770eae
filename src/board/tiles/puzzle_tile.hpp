// One tile: its item, where it is, and the charges that say whether anything covers it.
#pragma once

#include <string>

#include "board/tiles/i_puzzle_tile.hpp"
#include "level/content/data_tile.hpp"

namespace engine {
class BoxCollider;
}

namespace game {

enum class TileAttachmentPoint { upper, lower };

struct TileProgress {
  Data_Tile data;
  // The item's tag; `data.tag` is the pattern's.
  std::string tag;
};

// A tile covers four unit cells and holds one charge for each in which it is the topmost tile.
class PuzzleTile final : public Component, public IPuzzleTile, public ITileStateProvider {
 public:
  static constexpr int kChargesWhenFree = 4;
  static constexpr Vec3 IncreasedColliderSize{5.64f, 5.64f, 0.2f};

  struct Parts {
    Ref<Node> modAttachmentUpper;
    Ref<Node> modAttachmentLower;
    Ref<SpriteRenderer> content;
    Ref<SpriteRenderer> shadow;
    Ref<TrailRenderer> trail;
    // Its children are the ray origins.
    Ref<Node> caster;
    Ref<Node> puff;
    Ref<BoxCollider> collider;
    Ref<Node> tag;
  };
  explicit PuzzleTile(const Parts& parts);

  PuzzleTileState GetState() const override;
  PuzzleTileState GetVisualState() const override { return _state; }
  void SetState(PuzzleTileState state);
  bool IsFree() const { return charges >= kChargesWhenFree; }
  void AddCharge();
  void AddChargeValue(int delta);

  bool Stacked() const override { return _stacked; }
  void SetAsStacked();
  void Unstack();
  bool Locked() const { return _locked; }
  void SetLock(bool locked) { _locked = locked; }
  const std::string& Tag() const { return _progress.tag; }
  // Without a sprite the picture stays as it is.
  void SetItem(std::string tag, Picture sprite);

  // Frees the tiles below, and leaves this one at the height `1000 - height`, from which an undo finds its way back.
  void CastRays();
  // Covers the tiles below again.
  void CastBlockingRays();

  // Whether every modifier lets the tile be pressed.
  bool Interaction() const;
  void InteractionStart();
  void InteractionEnd();
  void Submission();

  Refs<ITileMod> Mods() const override;
  int GetModsCount() const;
  void AddMod(Ref<ITileMod> mod);
  void RemoveMod(Ref<ITileMod> mod);
  Node& GetAttachmentPoint(TileAttachmentPoint point) const;

  IPuzzleTileView& PuzzleTileViewProvider() const { return *_puzzleTileView; }
  void Fade(float value, float time);
  static void SetGlobalFade(float value);
  void RestoreOrder();
  static void ChangeLayer(Node& root, int layer) { root.SetLayerDeep(layer); }
  void Trail_Active(bool on);
  void IncreaseCollider();
  void ResetColliderSizeToInitial();
  void Debug_ToggleTag(bool show);

  TileProgress _progress;
  int charges = 0;
  bool _stacked = false;
  bool _stashed = false;
  // The last count found it free; whoever counted lights it up.
  bool _markedForEnable = false;
  bool inBelt = false;

  // Set while the tile is lifted under a finger.
  Callback<> RevertToInitialPhysicalStateAction;
  Callback<> RevertToInitialColliderSizeAction;
  // Run by the belt as it takes the tile.
  Callback<> _OnTapFromStashed;

  Ref<SpriteRenderer> _content;
  Ref<SpriteRenderer> _tile_shadow;
  Ref<TrailRenderer> _trail;
  Ref<Node> _puff;
  Ref<BoxCollider> _collider;

 private:
  void OnCreate() override;
  // One entry for each ray that meets a board tile.
  Refs<PuzzleTile> TilesBelow() const;
  void PlayMod();

  Ref<IPuzzleTileView> _puzzleTileView;
  Refs<ITileMod> _mods;
  PuzzleTileState _state = PuzzleTileState::enabled;
  Ref<Node> _modAttachmentUpper;
  Ref<Node> _modAttachmentLower;
  Ref<Node> _caster;
  Ref<Node> _tag;
  bool _locked = false;
  Vec3 _colliderInitialSize{0};
};

// The board tile that the ray meets first, if the first thing it meets is one.
Ref<PuzzleTile> FirstTileAlong(const Ray& ray, float length);

Ref<PuzzleTile> BuildTile(Node& parent);

}  // namespace game
