// The place of one tile on the belt. It glides to the layout point that its index names.
#pragma once

#include "core/prelude.hpp"

namespace game {

class IBeltConfiguration;
class PuzzleTile;

class BeltSlot final : public Component {
 public:
  static constexpr float addedFlyToBeltTransitionTime = 0.5f;
  static constexpr float addedFlyToBeltScalingTime = 0.4f;

  // Flies the tile in from the board.
  void Mount(Ref<PuzzleTile> arriving, Ref<IBeltConfiguration> layout);
  // Flies the tile, already a child of the board, back to `point`: its local position when the belt took it.
  void Unmount(Ref<PuzzleTile> leaving, Vec3 point, Vec3 scale, Action landed);
  // Leaves in a match.
  void MoveUp();
  // Carries the tile into the stash, hands it to `tileParent` and ends.
  void MoveDownToPosition(Vec3 position, Ref<Node> tileParent);
  void Move(Ref<IBeltConfiguration> layout, int delta);

  void SetAsQueued() { _queued = true; }
  bool Queued() const { return _queued; }
  bool Matching() const { return _movedUp; }

  Ref<PuzzleTile> tile;
  int index = 0;

 private:
  void OnUpdate() override;

  Ref<IBeltConfiguration> _config;
  Vec3 _targetPos = kZero;
  bool _movedDown = false;
  bool _movedUp = false;
  bool _queued = false;
};

}  // namespace game
