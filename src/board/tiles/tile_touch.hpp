// Turns the first touch into a press on a tile and, on release, a submission. Its node is the board-input switch.
#pragma once

#include "core/prelude.hpp"

namespace game {

class PuzzleTile;

class TileTouch final : public Component {
 public:
  static inline Ref<TileTouch> instance;

  explicit TileTouch(Ref<Camera> camera) : _camera(camera) {}

  // True while one of `panelObjects` is up, and input is therefore refused.
  bool IsEnabled() const;
  bool AcceptsInput() const;
  // The tile that a press at this pixel would land on, free or not.
  Ref<PuzzleTile> TileAt(Vec2 pixel) const;

  static void Activate(bool on);
  static void ScaleUp(Ref<PuzzleTile> tile);
  static void ScaleDown(Ref<PuzzleTile> tile);
  static void ResetCollider(Ref<PuzzleTile> tile);

  Event<Ref<PuzzleTile>> OnSubmit;
  Event<Ref<PuzzleTile>> OnInteract;
  Refs<Node> panelObjects;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  void Press(Vec2 pixel);
  void Release(Vec2 pixel);
  void AbandonPress();

  Ref<Camera> _camera;
  Ref<PuzzleTile> _memorizedTile;
  Ref<PuzzleTile> _selectedTile;
};

}  // namespace game
