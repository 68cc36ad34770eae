// Joker tiles: one arrives on the belt locked, and can be matched only after three more tiles have followed it.
#pragma once

#include "board/mods/base_mod.hpp"

namespace game {

class JokerTileCountdownView;

enum class JokerTileState { Init, Birth, CountingTiles, Unlock, Death, Util };

class JokerTilesMod final : public BaseMod {
 public:
  explicit JokerTilesMod(Template joker) : BaseMod(MECHANICS::MECHANIC_JOKER_TILE, std::move(joker)) {}

 private:
  void Attach(const Refs<PuzzleTile>& tiles, int count) override { MountOnFirst(ShuffledPlainTiles(tiles), count); }
  int DefaultCount() const override;
};

class IJokerTileStateProvider {
 public:
  virtual ~IJokerTileStateProvider() = default;
  virtual JokerTileState GetState() const = 0;

  // With the old state and the new one.
  Event<JokerTileState, JokerTileState> StateChanged;
};

class JokerTileMod final : public TileModComponent, public IJokerTileStateProvider {
 public:
  static constexpr int kTilesToWaitFor = 3;

  using TileModComponent::TileModComponent;

  JokerTileState GetState() const override { return _jokerTileState; }
  void SetOrderLayer(int layer) override;
  void Play() override;

  Event<int> CountdownChanged;
  // The unlocked tile is about to be matched.
  Event<> EffectStarted;
  Ref<JokerTileCountdownView> _jokerTileCountdownView;

 private:
  void OnUpdate() override;
  void SetState(JokerTileState state);
  void SetCountdown(int count);
  void Listen(bool listen);
  void CountTile();
  void Unlock();
  // The tile has been taken off the belt, and is a joker again.
  void Reset();

  JokerTileState _jokerTileState = JokerTileState::Init;
  int _countdown = kTilesToWaitFor;
};

Node& BuildJoker(Node& parent);

}  // namespace game
