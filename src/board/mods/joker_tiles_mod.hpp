// Joker tiles: one arrives on the belt locked, and can be matched only after three more tiles have followed it.
#pragma once

#include "board/mods/base_mod.hpp"

namespace engine {
class WorldText;
}

namespace game {

enum class JokerTileState { Init, Birth, CountingTiles, Unlock };

class JokerTilesMod final : public BaseMod {
 public:
  explicit JokerTilesMod(Template joker) : BaseMod(MECHANICS::MECHANIC_JOKER_TILE, std::move(joker)) {}

  void ApplyMod(const Refs<PuzzleTile>& tiles, int count) override { MountOnFirst(ShuffledPlainTiles(tiles), count); }
  int DefaultCount() const override;
};

struct JokerTileView {
  // The curtain that hangs over the picture while the tile is locked.
  Ref<SpriteRenderer> filler;
  Ref<SpriteRenderer> border;
  Ref<SpriteRenderer> hat;
  Ref<SpriteRenderer> countdownImage;
  Ref<WorldText> countdownNumber;
  Ref<Node> vfxCountChange;
  Ref<Node> vfxOnDestroy;

  void Show(JokerTileState state) const;
  void ShowCountdown(int count) const;
};

class JokerTileMod final : public TileModComponent {
 public:
  static constexpr int kTilesToWaitFor = 3;

  explicit JokerTileMod(const JokerTileView& view)
      : TileModComponent({view.filler, view.border, view.hat}), _jokerTileView(view) {}

  JokerTileState GetState() const { return _jokerTileState; }
  void SetOrderLayer(int layer) override;
  void Play() override;

 private:
  void OnUpdate() override;
  void SetState(JokerTileState state);
  void SetCountdown(int count);
  void Listen(bool listen);
  void CountTile();
  void Unlock();
  // The tile has been taken off the belt, and is a joker again.
  void Reset();

  JokerTileView _jokerTileView;
  JokerTileState _jokerTileState = JokerTileState::Init;
  int _countdown = kTilesToWaitFor;
};

Node& BuildJoker(Node& parent);

}  // namespace game
