// Hatch tiles: their doors open and close with every tile put on the belt, and only an open one can be taken.
#pragma once

#include "board/mods/base_mod.hpp"

namespace game {

enum class HatchCoverModState { enabled, disabled, opened, closed, played };

class HatchCoverTilesMod final : public BaseMod {
 public:
  explicit HatchCoverTilesMod(Template hatch) : BaseMod(MECHANICS::MECHANIC_CLOSING_TILE, std::move(hatch)) {}

  // At most one hatch for each item.
  void ApplyMod(const Refs<PuzzleTile>& tiles, int count) override;
  int DefaultCount() const override { return 4; }
};

struct HatchCoverView {
  Ref<SpriteRenderer> doorLeft;
  Ref<SpriteRenderer> doorRight;
  Ref<SpriteRenderer> border;
  Ref<Node> effect;

  void Show(bool open) const;
};

class HatchCoverMod final : public TileModComponent {
 public:
  explicit HatchCoverMod(const HatchCoverView& view)
      : TileModComponent({view.doorLeft, view.doorRight, view.border}), _hatchCoverView(view) {}

  HatchCoverModState GetState() const { return _state; }
  void Prepare() override;
  bool IsValid() const override;
  void Play() override;

 private:
  void OnUpdate() override;
  void SetState(HatchCoverModState state);
  void Alternate();
  static void OpenIfNoMoveIsLeft();

  // The state given to the last hatch that took its step, and the frame in which it did.
  static inline Global<HatchCoverModState> sequentialStateShift;
  static inline Global<std::int64_t> sequentialStateShiftTime{-1};

  HatchCoverView _hatchCoverView;
  HatchCoverModState _state = HatchCoverModState::enabled;
  HatchCoverModState _shownState = HatchCoverModState::enabled;
};

Node& BuildHatchCover(Node& parent);

}  // namespace game
