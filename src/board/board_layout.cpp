/*
 * Builds the scene's playing field once and a separate board for each request. Camera, touch input
 * and belt are made together and handed back as references, while a board comes back switched off
 * with its Puzzle already attached.
 */
#include "board/board_layout.hpp"

#include "board/background/puzzle_background.hpp"
#include "board/belt/match_feedback.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/board_space.hpp"
#include "board/camera_puzzle.hpp"
#include "board/items/puzzle_tile_sprite_manager.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/cast_charges.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "board/tiles/tile_touch.hpp"
#include "engine/render/camera.hpp"
#include "ui/theme/order.hpp"

namespace game {
namespace {

Ref<Camera> BuildCamera() {
  Node& node = Node::Create("camera");
  node.SetLocalEuler(board_space::kFlat);
  const auto camera = node.Add<Camera>();
  camera->order = order::kMainCamera;
  // The camera hangs 1010 above height 0, so the far plane has to lie beyond that for the lowest
  // tiles to be drawn.
  camera->farPlane = 1500;
  // The finger that points at tiles is drawn by the tutorial's cameras, above the dimming.
  camera->layerMask = ~(1U << board_space::kFingerLayer);
  // CameraPuzzle frames the view through the Camera on its own node, so the Camera has to be added
  // first.
  node.Add<CameraPuzzle>();
  Camera::main = camera;
  return camera;
}

}  // namespace

PlayingField BuildPlayingField() {
  BuildPuzzleBackground(SceneRoot());
  const auto camera = BuildCamera();
  Node::Create("tile_pictures").Add<PuzzleTileSpriteManager>();
  // Initialisers run in the order written, and both the touch input and the match feedback take
  // the finished camera.
  return {.camera = camera,
          .touch = Node::Create("touch_controls").Add<TileTouch>(camera),
          .belt = BuildBelt(SceneRoot(), BuildMatchFeedback(SceneRoot(), camera))};
}

Node& BuildBoard(Node& parent) {
  Node& board = parent.AddChild("board");
  // Whoever asks for the board has to activate it.
  board.SetActive(false);
  board.Add<Puzzle>({.container = board.AddChild("tiles"),
                     .caster = board.AddChild("caster").Add<CastCharges>(),
                     .tile = [](Node& container) -> Node& { return BuildTile(container)->node(); }});
  return board;
}

}  // namespace game
