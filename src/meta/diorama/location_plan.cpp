/*
 * Reads a location file into a plan of models, routes, spots and camera poses without making a
 * node. The shared models are loaded first, then the file's lines are taken in two passes: one for
 * lines that stand alone, and one for the queue and strollers, which need the cashier and the
 * props. Each prop is built once per look, and its bounds grow to hold them all. Bad input throws,
 * so a caller gets a complete plan or none.
 */
#include "meta/diorama/location_plan.hpp"

#include <filesystem>
#include <fmt/format.h>
#include <set>

#include "engine/modelling/model_kit.hpp"
#include "engine/modelling/shapes.hpp"
#include "engine/modelling/solids.hpp"

namespace game {
namespace {

using namespace modelling;

constexpr const char* kSharedModels = "locations/common/all.txt";
constexpr float kWalkingSpeed = 1.1f;
// A walker turns over the whole of each step, so short steps keep it facing its way.
constexpr float kLongestStep = 0.7f;
constexpr float kTightestQueue = 0.7f;
constexpr float kAdmiringSeconds = 3;
// In a file everything faces the camera, toward -z; the game's walkers face +z.
constexpr float kAboutTurn = 180;

// Yaw 0 is +z and 90 is +x; height is ignored.
float YawOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// With no "yaw" the result is 180, so a character faces the camera unless told otherwise.
Spot ReadSpot(const Reader& reader) {
  reader.Allow("yaw");
  return {reader.Places(reader.line.Word(0)).front(), reader.NumberOr("yaw", 0) + kAboutTurn};
}

CameraPose ReadPose(const Reader& reader) {
  reader.Allow("at pitch yaw width fov");
  return PoseLookingAt(reader.PlaceOr("at", kZero), {reader.NumberOr("pitch", 42), reader.NumberOr("yaw", 0)},
                       reader.NumberOr("width", 15), reader.NumberOr("fov", 30));
}

// Makes a closed loop of evenly spaced waypoints. `toWorld` carries a prop's own coordinates into
// the world; strollers pass the identity.
Route ReadRoute(const Reader& reader, std::string_view points, const Mat4& toWorld) {
  std::vector<Vec3> loop = reader.Places(points, 3);
  for (Vec3& point : loop) point = TransformPoint(toWorld, point);
  // Closed before smoothing and measuring, so that the way back to the start counts as part of the
  // route.
  if (!IsLoop(loop)) loop.push_back(loop.front());
  loop = Smoothed(loop, 2);
  const float length = PathLength(loop);
  const float speed = reader.NumberOr("speed", kWalkingSpeed);
  // Both are divided by further down.
  if (speed <= 0 || length <= 0) reader.line.Fail("a route needs a length and a speed");

  // Short loops still get 12 steps: one 5 long has steps of about 0.42, each taking about 0.38 s
  // at the usual speed.
  const int steps = std::max(12, static_cast<int>(length / kLongestStep));
  const auto pointAt = [&](int step) {
    // The remainder wraps at both ends: step -1 is the last point and step `steps` is the first,
    // so each waypoint has two neighbours to take its heading from.
    return PointAlong(loop, length * static_cast<float>((step + steps) % steps) / static_cast<float>(steps));
  };
  Route route;
  // Stored backwards: the loop's start comes last in the list, which is where a route begins. The
  // yaw therefore faces the waypoint one index lower. Changing this order means changing
  // `AssembleLook` too.
  for (int step = steps - 1; step >= 0; --step) {
    route.waypoints_List.push_back({.position = pointAt(step),
                                    .yaw = YawOf(pointAt(step + 1) - pointAt(step - 1)),
                                    .transition_to_next_time = length / static_cast<float>(steps) / speed});
  }
  // A rest belongs to the waypoint nearest to the place named, so it may happen up to about half a
  // step away.
  if (const std::string* rests = reader.line.Find("rest")) {
    for (const Vec3 place : reader.Places(*rests)) {
      const Vec3 there = TransformPoint(toWorld, place);
      std::ranges::min_element(route.waypoints_List, {}, [there](const Waypoints_Data& each) {
        return glm::distance(each.position, there);
      })->stand_here_in_idle = true;
    }
  }
  return route;
}

void Include(Bounds& bounds, Vec3 min, Vec3 max) { bounds = {glm::min(bounds.min, min), glm::max(bounds.max, max)}; }

class LocationReader {
 public:
  explicit LocationReader(const std::string& path) {
    _kit.Load(kSharedModels);
    const std::vector<Statement> lines = _kit.Load(path);
    std::set<std::string> verbs;
    for (const Statement& line : lines) {
      Read({line, _kit.globals()});
      verbs.insert(line.verb);
    }
    // Has to precede the second pass, which uses the cashier's position and the first queue point.
    // Lights, shots and swipes may be left out; their defaults then stand.
    for (const char* needed : {"home", "upgrades", "cashier", "host", "queue", "leave"}) {
      if (!verbs.contains(needed)) throw ScriptError(fmt::format("{}: there is no \"{}\" line", path, needed));
    }
    // These refer to other lines, wherever in the file those are.
    for (const Statement& line : lines) {
      if (line.verb == "queue") ReadQueue({line, _kit.globals()});
      if (line.verb == "stroller") ReadStroller({line, _kit.globals()});
    }
    // Replaces any yaw given in the file: a leaving customer faces away from the head of the
    // queue.
    _set.leavePoint.yaw = YawOf(_set.leavePoint.position - _set.queuePoints.front().position);
  }

  LocationPlan plan;

 private:
  void Read(const Reader& reader) {
    const Statement& line = reader.line;
    if (line.verb == "prop") {
      ReadProp(reader);
    } else if (line.verb == "ground" || line.verb == "scenery") {
      reader.Allow({});
      plan.scenery.push_back({_kit.Build(line.body, Scope(&_kit.globals())), line.verb == "scenery"});
    } else if (line.verb == "light") {
      ReadLight(reader);
    } else if (line.verb == "home" || line.verb == "upgrades") {
      (line.verb == "home" ? _staging.home : _staging.upgrades) = ReadPose(reader);
      // The point the home view looks at is also the one a swipe turns about, so it stays in the
      // middle of the screen.
      if (line.verb == "home") _staging.swipePivot = reader.PlaceOr("at", kZero);
    } else if (line.verb == "shot") {
      ReadShot(reader);
    } else if (line.verb == "swipe") {
      const auto borders = reader.Numbers(line.Word(0), 2, 2);
      _staging.leftCameraBorderRotation.y = borders[0];
      // Both borders are written as positive angles: 20 and 20 become +20 on the left and -20 on
      // the right.
      _staging.rightCameraBorderRotation.y = -borders[1];
    } else if (IsAmong(line.verb, "cashier host leave")) {
      (line.verb == "cashier" ? _set.cashier
       : line.verb == "host"  ? _set.mainCharacter
                              : _set.leavePoint) = ReadSpot(reader);
    } else if (!IsAmong(line.verb, "queue stroller")) {
      line.Fail(fmt::format("a location has no \"{}\"; shapes belong in a block", line.verb));
    }
  }

  void ReadLight(const Reader& reader) {
    reader.Allow("pitch yaw sun shade bounce sky at reach");
    Lighting& lighting = plan.lighting;
    // Colours and reach that are left out keep their present values, but a missing pitch or yaw
    // becomes 50 or 35, not the default of the staging.
    lighting = {reader.ColorOr("sun", lighting.sun), reader.ColorOr("shade", lighting.sky),
                reader.ColorOr("bounce", lighting.ground), reader.PlaceOr("at", kZero),
                reader.NumberOr("reach", lighting.shadowRadius)};
    _staging.defRotLight = {reader.NumberOr("pitch", 50), reader.NumberOr("yaw", 35), 0};
    _staging.sky = reader.ColorOr("sky", _staging.sky);
  }

  void ReadShot(const Reader& reader) {
    const float time = reader.Number(reader.line.Word(0));
    auto& keys = _staging.cutscene;
    // Keys must strictly increase: after shots at 0 and 2, the next has to lie above 2 and below
    // `cutscene_move_cam_time`, when the camera reaches `home`.
    if ((keys.empty() ? time != 0 : time <= keys.back().time) || time >= _staging.cutscene_move_cam_time) {
      reader.line.Fail(fmt::format("shots start at 0 and follow in order, before {}", _staging.cutscene_move_cam_time));
    }
    keys.push_back({time, ReadPose(reader)});
  }

  void ReadQueue(const Reader& reader) {
    reader.Allow("smooth");
    const std::vector<Vec3> path = ReadPath(reader, reader.line.Word(0));
    // 17 places have 16 gaps between them, so the shortest queue allowed is 16 × 0.7 = 11.2.
    const float gap = PathLength(path) / (kQueueLength - 1);
    if (gap < kTightestQueue)
      reader.line.Fail(fmt::format("a queue is at least {:.1f} long", kTightestQueue * (kQueueLength - 1)));
    // The first customer faces the cashier and each later one the customer in front.
    Vec3 ahead = _set.cashier.position;
    for (int place = 0; place < kQueueLength; ++place) {
      const Vec3 here = PointAlong(path, gap * static_cast<float>(place));
      _set.queuePoints.push_back({here, YawOf(ahead - here)});
      ahead = here;
    }
  }

  void ReadStroller(const Reader& reader) {
    reader.Allow("speed rest admire");
    Stroller stroller{reader.line.Word(0), ReadRoute(reader, reader.line.Word(1), Mat4(1))};
    if (!IsAmong(stroller.model, "boy girl")) reader.line.Fail("a stroller is a boy or a girl");
    const std::string* admired = reader.line.Find("admire");
    // Without "admire" the list is empty and the stroller just walks its route.
    for (const float id : admired ? reader.Numbers(*admired, 1, kQueueLength) : std::vector<float>()) {
      const auto prop = std::ranges::find(plan.props, static_cast<int>(id), &PropPlan::id);
      if (prop == plan.props.end()) reader.line.Fail(fmt::format("there is no prop {}", id));
      Waypoints_Data& nearest = *std::ranges::min_element(
          stroller.route.waypoints_List, {},
          [&prop](const Waypoints_Data& each) { return glm::distance(each.position, prop->position); });
      nearest.target_upgrade = prop->id;
      // Spreads the three cheers over the props: prop 4 gives 1 + 4 % 3 = 2, so "cheer2".
      nearest.upgrade_idle_trigger = fmt::format("cheer{}", 1 + prop->id % 3);
      nearest.upgrade_idle_time = kAdmiringSeconds;
      nearest.upgrade_transition_to_next_time = nearest.transition_to_next_time;
    }
    _set.strollers.push_back(std::move(stroller));
  }

  void ReadProp(const Reader& reader) {
    const Statement& line = reader.line;
    PropPlan prop{.id = static_cast<int>(reader.Number(line.Word(0))),
                  .name = reader.Text(line.Word(1)),
                  .position = Shift(reader)[3]};
    if (std::ranges::count(plan.props, prop.id, &PropPlan::id) > 0) line.Fail("another prop has this id");
    // `ReadLook` takes the first colour of each for the option's card.
    if (!line.Find("main") || !line.Find("trim")) line.Fail("a prop needs the colours \"main\" and \"trim\"");
    // Starts as a point at the prop itself. The default bounds would stretch every prop's box to
    // the world's origin.
    prop.bounds = {prop.position, prop.position};
    for (int look = 0; look < kLookCount; ++look) prop.looks[look] = ReadLook(line, look, prop);
    plan.props.push_back(std::move(prop));
  }

  LookPlan ReadLook(const Statement& line, int look, PropPlan& prop) const {
    Scope scope(&_kit.globals());
    // Set before any option is evaluated, so that values which differ between looks come out for
    // this one.
    scope.look = look;
    const Reader reader(line, scope);
    for (const Option& option : line.options) {
      // Options other than placement become variables that the shapes in the block can use.
      if (!IsAmong(option.name, "at x y z rot yaw scale")) scope.Set(option.name, reader.Evaluate(option.value));
    }
    // Leaves the position out, because the model hangs under a root node that already stands
    // there. Bounds and routes are in world space, so they add it themselves.
    const Mat4 turn = TurnAndScale(reader);
    LookPlan result{.swatch = {reader.Colors("main").front(), reader.Colors("trim").front()}};
    // Travellers are taken out of the block, as they become a node of their own that moves apart
    // from the rest.
    std::vector<Statement> still;
    for (const Statement& part : line.body) {
      if (part.verb != "traveller") {
        still.push_back(part);
      } else if (part.IsIn(look)) {
        ReadTraveller({part, scope}, Shift(reader) * turn, result, prop.bounds);
      }
    }
    result.model = _kit.Build(still, scope, turn);
    Include(prop.bounds, prop.position + result.model.min, prop.position + result.model.max);
    return result;
  }

  void ReadTraveller(const Reader& reader, const Mat4& toWorld, LookPlan& look, Bounds& bounds) const {
    reader.Allow("speed rest");
    if (look.traveller) reader.line.Fail("a look has one traveller");
    look.route = ReadRoute(reader, reader.line.Word(0), toWorld);
    // Takes only the scale from the prop, read off the length of its first axis. The prop's
    // rotation is already in the route's yaws and would otherwise count twice. The half turn makes
    // the model face the way it travels.
    const glm::mat3 facingForward = glm::mat3_cast(FromEuler({0, kAboutTurn, 0})) * glm::length(Vec3(toWorld[0]));
    look.traveller = _kit.Build(reader.line.body, reader.scope, Mat4(facingForward));
    // Uses the half width for depth as well, since the traveller turns as it goes.
    const Vec3 reach{look.traveller->max.x, 0, look.traveller->max.x};
    for (const Waypoints_Data& each : look.route.waypoints_List) {
      Include(bounds, each.position - reach, each.position + reach + kUp * look.traveller->max.y);
    }
  }

  ModelKit _kit;
  // References into `plan`, which must stay declared above them so that it is constructed first.
  LocationSet& _set = plan.set;
  LocationStaging& _staging = plan.set.staging;
};

}  // namespace

CameraPose PoseLookingAt(Vec3 target, Vec2 pitchAndYaw, float width, float fov) {
  constexpr float kAspect = 9.0f / 16;
  const Vec3 rotation{pitchAndYaw, 0};
  // Half the width over the tangent of half the horizontal view. A width of 9 at a fov of 90 gives
  // 4.5 / (1 × 0.5625) = 8.
  const float distance = width / 2 / (std::tan(glm::radians(fov) / 2) * kAspect);
  return {target - FromEuler(rotation) * kForward * distance, rotation, fov};
}

std::string PropPictureName(std::string_view locationFile, int propId, int look) {
  // "locations/park.txt" with prop 3 and look 0 gives "props/park/3_0". The folder is dropped, so
  // file names have to differ between locations.
  return fmt::format("props/{}/{}_{}", std::filesystem::path(locationFile).stem().string(), propId, look);
}

LocationPlan ReadLocationPlan(const std::string& assetPath) { return std::move(LocationReader(assetPath).plan); }

}  // namespace game
