// Switching tiles: two mice that trade their items whenever any other tile is submitted, until one of them is taken.
#pragma once

#include <memory>
#include <vector>

#include "board/mods/base_mod.hpp"

namespace game {

struct GraphicsCollectionMice;

using TilePair = std::pair<Ref<PuzzleTile>, Ref<PuzzleTile>>;

struct SwitchingTilesModHelper {
  // Plain tiles, each pair of two different items.
  static std::vector<TilePair> CreateConnections(const Refs<PuzzleTile>& tiles, int connectionsCount);
};

class SwitchingTilesMod final : public BaseMod {
 public:
  explicit SwitchingTilesMod(Template mouse) : BaseMod(MECHANICS::MECHANIC_SWITCHING_TILE, std::move(mouse)) {}

 private:
  void Attach(const Refs<PuzzleTile>& tiles, int count) override;
  int DefaultCount() const override { return 4; }

  // Of the last look; it runs on from stage to stage.
  int index = 0;
};

// Trades the items of one pair. The pair's two modifiers own it together.
class SwitchingTilesLink final : public Object {
 public:
  static constexpr float PunchScale = 0.15f;

  SwitchingTilesLink(Ref<PuzzleTile> tile1, Ref<PuzzleTile> tile2);
  void Dispose();

  Event<> ContentSwitched;
  Event<> Disposed;

 private:
  void Switch(Ref<PuzzleTile> submitted);

  Ref<PuzzleTile> _tile1;
  Ref<PuzzleTile> _tile2;
};

struct SwitchingTileModView {
  Ref<SpriteRenderer> earLeft;
  Ref<SpriteRenderer> earRight;
  Ref<SpriteRenderer> border;
  Ref<SpriteRenderer> whiskerLeft;
  Ref<SpriteRenderer> whiskerRight;
  Ref<Node> vfx_switch;

  void SetLook(const GraphicsCollectionMice& look) const;
};

class SwitchingTileMod final : public TileModComponent {
 public:
  explicit SwitchingTileMod(const SwitchingTileModView& view)
      : TileModComponent({view.earLeft, view.earRight, view.border, view.whiskerLeft, view.whiskerRight}),
        _switchingTilesModView(view) {}

  void Connect(std::shared_ptr<SwitchingTilesLink> link);
  void Play() override;

  const SwitchingTileModView _switchingTilesModView;

 private:
  void ShowSwitch();
  void Leave();

  std::shared_ptr<SwitchingTilesLink> _switchingTilesLink;
};

Node& BuildMouse(Node& parent);

}  // namespace game
