/*
 * Sets the finger tapping on a tile and hooks the board's press event, so that a press on
 * whichever tile unhooks the handler, stops the finger and then runs the callback.
 */
#include "tutorial/puzzle/tile_hint.hpp"

#include "board/tiles/puzzle_tile.hpp"
#include "board/tiles/tile_touch.hpp"
#include "tutorial/hints/finger_anim.hpp"

namespace game {

void PointAtTile(FingerAnim& finger, const PuzzleTile& tile, Action pressed) {
  // To the right, and in height.
  constexpr Vec2 kOffset{0.2f, 2};
  constexpr float kDelay = 0.3f;

  finger.TrySetNewTarget(tile.node());
  finger.TryStartNewAnimation(kOffset, kFingerKeepsLayer, kDelay, FingerType::WORLD);
  auto& onPress = TileTouch::instance->OnInteract;
  const auto stopOnTileTap = [&finger, &onPress, pressed = std::move(pressed)](Ref<PuzzleTile>) {
    onPress.Remove(finger);
    finger.TryToStopAnimation();
    pressed();
  };
  // A repeated call for the same finger replaces its handler instead of adding a second.
  onPress.Remove(finger);
  onPress.Add(finger, stopOnTileTap);
}

}  // namespace game
