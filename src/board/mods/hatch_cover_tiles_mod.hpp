// Hatch tiles: their doors open and close with every tile put on the belt, and only an open one can be taken.
#pragma once

#include "board/mods/base_mod.hpp"

namespace game {

enum class HatchCoverModState { enabled, disabled, opened, closed, played };

class HatchCoverTilesMod final : public BaseMod {
 public:
  explicit HatchCoverTilesMod(Template hatch) : BaseMod(MECHANICS::MECHANIC_CLOSING_TILE, std::move(hatch)) {}

  Event<Ref<PuzzleTile>> OnPlay;

 private:
  // At most one hatch for each item.
  void Attach(const Refs<PuzzleTile>& tiles, int count) override;
  int DefaultCount() const override { return 4; }
};

class IHatchStateProvider {
 public:
  virtual ~IHatchStateProvider() = default;
  virtual HatchCoverModState GetState() const = 0;
};

class HatchCoverMod final : public TileModComponent, public IHatchStateProvider {
 public:
  using TileModComponent::TileModComponent;

  HatchCoverModState GetState() const override { return _state; }
  void Prepare() override;
  bool IsValid() const override;
  void Play() override;

  Ref<HatchCoverTilesMod> _hatchCoverTilesMod;

 private:
  static constexpr HatchCoverModState _initialState = HatchCoverModState::closed;

  void OnUpdate() override;
  void SetState(HatchCoverModState state);
  void Alternate();
  void Dispose();
  static void OpenIfNoMoveIsLeft();

  // The state given to the last hatch that took its step, and the frame in which it did.
  static inline Global<HatchCoverModState> sequentialStateShift;
  static inline Global<std::int64_t> sequentialStateShiftTime{-1};

  HatchCoverModState _state = HatchCoverModState::enabled;
};

// Moves the doors of the hatch on its node.
class HatchCoverView final : public Component {
 public:
  HatchCoverView(Ref<IHatchStateProvider> hatch, Node& doorLeft, Node& doorRight, Node& effect)
      : _hatch(hatch), _doorLeft(doorLeft), _doorRight(doorRight), _effect(effect) {}

 private:
  void OnUpdate() override;
  void MoveDoors(bool open);

  Ref<IHatchStateProvider> _hatch;
  Ref<Node> _doorLeft;
  Ref<Node> _doorRight;
  Ref<Node> _effect;
  HatchCoverModState _previousState = HatchCoverModState::enabled;
};

Node& BuildHatchCover(Node& parent);

}  // namespace game
