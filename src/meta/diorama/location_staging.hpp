// How a location is filmed and lit. Rotations are Euler degrees. Fields of view are vertical and meant for a 9:16
// screen; a taller one keeps the width and sees more above and below.
#pragma once

#include <vector>

#include "core/prelude.hpp"

namespace game {

struct CameraPose {
  Vec3 position = kZero;
  Vec3 rotation = kZero;
  float fov = 60;
};

struct CutsceneKey {
  float time = 0;
  CameraPose pose;
};

struct LocationStaging {
  // The header covers the top 15% of the screen and the buttons and footer the bottom 24%.
  CameraPose home;
  // Shows every prop between the header and the buttons. The close-ups only turn and zoom from here, so no prop may
  // hide behind another.
  CameraPose upgrades;

  // A swipe turns the camera about the world's y axis through this point, between the two borders. A positive
  // yaw carries it to the left.
  Vec3 swipePivot = kZero;
  Vec3 leftCameraBorderRotation{0, 20, 0};
  Vec3 rightCameraBorderRotation{0, -20, 0};
  float cameraRotationSpeed = 0.4f;

  // The first visit: a smooth flight through these keys, the first at time 0, that goes on to reach `home` at
  // `cutscene_move_cam_time`.
  std::vector<CutsceneKey> cutscene;
  float cutscene_move_cam_time = 6.7f;

  Vec3 defRotLight{78, -160, 0};
  Color sky = Color::Hex(0xBFE6FF);
};

}  // namespace game
