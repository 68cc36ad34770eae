/*
 * Turns world points into canvas positions and works out camera poses, using a focal length in
 * canvas units in place of a field of view. Projection moves a point into the camera's space and
 * scales it by focal length over depth. Dot placement spreads such projected points apart, while
 * the close-up keeps correcting its aim by where the prop lands. The cutscene pose interpolates
 * timed keys instead, and no state is kept between calls.
 */
#include "meta/camera/framing.hpp"

#include <cmath>
#include <limits>

namespace game::framing {

namespace {

// A dot sits this far up its prop.
constexpr float kDotHeight = 0.6f;
constexpr int kSpreadRounds = 200;
constexpr int kAimRounds = 8;
// A small prop keeps some of its surroundings in the picture.
constexpr float kGreatestZoom = 4.5f;
constexpr float kNearestDepth = 0.01f;

float FocalLength(float fov) { return kShortestScreen.y / 2 / std::tan(glm::radians(fov) / 2); }

float FovOf(float focalLength) { return 2 * glm::degrees(std::atan(kShortestScreen.y / 2 / focalLength)); }

// Returns whether the two were too close.
bool PushApart(Vec2& a, Vec2& b) {
  const float distance = glm::distance(a, b);
  if (distance >= kDotSpacing) return false;
  // Leaning off the straight line frees dots that are lined up against an edge, or lie on one spot.
  constexpr Vec2 kLean{0.3f, 0.5f};
  // Each dot takes half of the shortfall plus one unit, so two dots 100 apart move 20.5 each and
  // end about 141 apart, just past the limit.
  const Vec2 push = glm::normalize(b - a + kLean) * (kDotSpacing - distance + 1) / 2.0f;
  a -= push;
  b += push;
  return true;
}

// A cubic through `values[i]` and the next, whose slopes follow their neighbours and are level at both ends.
template <class T>
T SmoothBetween(const std::vector<float>& times, const std::vector<T>& values, int i, float time) {
  const auto slope = [&](int at) {
    if (at == 0 || at + 1 == std::ssize(times)) return T(0);
    return (values[at + 1] - values[at - 1]) / (times[at + 1] - times[at - 1]);
  };
  const float span = times[i + 1] - times[i];
  const float t = (time - times[i]) / span;
  // The second term vanishes at both ends, so the keys are met exactly. Neighbouring pieces share
  // the slope at their common key, which keeps the speed from jumping there.
  return glm::mix(values[i], values[i + 1], t * t * (3 - 2 * t)) +
         (slope(i) * (1 - t) - slope(i + 1) * t) * (span * t * (1 - t));
}

}  // namespace

float FitFov(float fov, Vec2 screenSize) {
  const float extraHeight = (screenSize.y / screenSize.x) / (kShortestScreen.y / kShortestScreen.x);
  // A screen 1.25 times as tall for its width divides the focal length by 1.25, which widens 60
  // degrees to about 71.6.
  return FovOf(FocalLength(fov) / extraHeight);
}

Vec2 Project(const CameraPose& view, Vec3 point) {
  const Vec3 seen = glm::inverse(FromEuler(view.rotation)) * (point - view.position);
  // The floor on depth keeps the division finite for points level with the camera or behind it.
  return Vec2(seen) * FocalLength(view.fov) / std::max(seen.z, kNearestDepth);
}

Box2 Project(const CameraPose& view, const Bounds& bounds) {
  constexpr float kFar = std::numeric_limits<float>::max();
  Box2 box{Vec2(kFar), Vec2(-kFar)};
  for (const float x : {bounds.min.x, bounds.max.x}) {
    for (const float y : {bounds.min.y, bounds.max.y}) {
      for (const float z : {bounds.min.z, bounds.max.z}) {
        const Vec2 corner = Project(view, Vec3(x, y, z));
        box = {glm::min(box.min, corner), glm::max(box.max, corner)};
      }
    }
  }
  return box;
}

std::vector<Vec2> PlaceDots(const CameraPose& view, const std::vector<Bounds>& props) {
  std::vector<Vec2> dots;
  for (const Bounds& prop : props) {
    dots.push_back(Project(view, Vec3(prop.centre().x, Lerp(prop.min.y, prop.max.y, kDotHeight), prop.centre().z)));
  }
  for (int round = 0; round < kSpreadRounds; ++round) {
    for (Vec2& dot : dots) dot = glm::clamp(dot, kDotArea.min, kDotArea.max);
    bool moved = false;
    for (std::size_t a = 0; a < dots.size(); ++a) {
      for (std::size_t b = a + 1; b < dots.size(); ++b) moved |= PushApart(dots[a], dots[b]);
    }
    // Dots that were just clamped and needed no push are both inside the area and far enough
    // apart.
    if (!moved) break;
  }
  return dots;
}

CameraPose CloseUp(const CameraPose& view, const Bounds& prop) {
  CameraPose pose = view;
  pose.rotation = ToEuler(LookRotation(prop.centre() - view.position));
  for (int round = 0; round < kAimRounds; ++round) {
    // The tighter side decides: a prop seen at 480 by 200 has room for 2 and 4.45 times its size,
    // so the focal length doubles, cap permitting. Turning the camera changes the projected size,
    // hence the repeated rounds.
    const Vec2 room = kCloseUpArea.size() / glm::max(Project(pose, prop).size(), Vec2(1));
    const float focal =
        std::min(FocalLength(pose.fov) * std::min(room.x, room.y), FocalLength(view.fov) * kGreatestZoom);
    pose.fov = FovOf(focal);
    const Vec2 miss = glm::degrees(glm::atan((Project(pose, prop).centre() - kCloseUpArea.centre()) / focal));
    pose.rotation += Vec3(-miss.y, miss.x, 0);
  }
  return pose;
}

CameraPose CutscenePose(const LocationStaging& staging, float time) {
  std::vector<float> times;
  std::vector<Vec3> positions;
  std::vector<Vec3> rotations;
  std::vector<float> fovs;
  auto keys = staging.cutscene;
  keys.push_back({staging.cutscene_move_cam_time, staging.home});
  for (const auto& [at, pose] : keys) {
    // Times have to rise strictly, since the interpolation divides by the gaps between them.
    if (!times.empty() && at <= times.back()) continue;
    Vec3 rotation = pose.rotation;
    for (int axis = 0; axis < 3 && !rotations.empty(); ++axis) {
      // Turns the short way round: 10 after 350 is stored as 370, a turn of 20 degrees.
      rotation[axis] = rotations.back()[axis] + DeltaAngle(rotations.back()[axis], rotation[axis]);
    }
    times.push_back(at);
    positions.push_back(pose.position);
    rotations.push_back(rotation);
    fovs.push_back(pose.fov);
  }

  // Past these two returns the time lies strictly between the first and last keys, so the index
  // below has a successor. With no cutscene keys, home is the only key and one of the returns
  // gives it.
  if (time >= times.back()) return staging.home;
  if (time <= times.front()) return keys.front().pose;
  const int i = static_cast<int>(std::ranges::upper_bound(times, time) - times.begin()) - 1;
  return {SmoothBetween(times, positions, i, time), SmoothBetween(times, rotations, i, time),
          SmoothBetween(times, fovs, i, time)};
}

}  // namespace game::framing
