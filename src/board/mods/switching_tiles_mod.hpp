// Switching tiles: two mice that trade their items whenever any other tile is submitted, until one of them is taken.
#pragma once

#include <vector>

#include "board/mods/base_mod.hpp"

namespace game {

struct GraphicsCollectionMice;

class SwitchingTilesMod final : public BaseMod {
 public:
  explicit SwitchingTilesMod(Template mouse) : BaseMod(MECHANICS::MECHANIC_SWITCHING_TILE, std::move(mouse)) {}

  void ApplyMod(const Refs<PuzzleTile>& tiles, int count) override;
  int DefaultCount() const override { return 4; }

 private:
  void Link(PuzzleTile& first, PuzzleTile& second);

  // Of the last look; it runs on from stage to stage.
  int index = 0;
};

struct SwitchingTileModView {
  Ref<SpriteRenderer> earLeft;
  Ref<SpriteRenderer> earRight;
  Ref<SpriteRenderer> border;
  Ref<SpriteRenderer> whiskerLeft;
  Ref<SpriteRenderer> whiskerRight;
  Ref<Node> vfxSwitch;
};

class SwitchingTileMod final : public TileModComponent {
 public:
  explicit SwitchingTileMod(const SwitchingTileModView& view)
      : TileModComponent({view.earLeft, view.earRight, view.border, view.whiskerLeft, view.whiskerRight}),
        _view(view) {}

  static void Link(SwitchingTileMod& first, SwitchingTileMod& second);
  void SetLook(const GraphicsCollectionMice& look);
  void Play() override;

 private:
  void Switch(Ref<PuzzleTile> submitted);
  void ShowSwitch();
  void Dispose();

  SwitchingTileModView _view;
  Ref<SwitchingTileMod> _partner;
};

Node& BuildMouse(Node& parent);

}  // namespace game
