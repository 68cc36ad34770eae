// tilebelt-preview: draws views of a location side by side into one PNG, for whoever is authoring it.
#include <filesystem>
#include <fmt/format.h>
#include <fstream>

#include "driver/arguments.hpp"
#include "driver/driver.hpp"
#include "engine/modelling/model_kit.hpp"
#include "engine/motion/state_machine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "meta/diorama/character_model.hpp"
#include "meta/diorama/location_data.hpp"
#include "meta/diorama/location_plan.hpp"
#include "platform/gl/renderer.hpp"

namespace game {
namespace {

constexpr std::string_view kUsage = R"(usage: tilebelt-preview LOCATION OUT.png VIEW [ARGUMENT...]
  home [LOOK]       the home pose, large; LOOK is 0 (plain) to 3 (the default), or -1 for no props
  upgrades [LOOK]   the upgrades pose likewise; white bands mark what the header and the buttons cover
  looks             the upgrades pose, empty and in the four looks
  edges             on the tallest screen: home, both swipe borders, upgrades and each shot of the cut-scene
  props [LOOK]      every prop's close-up
  prop ID...        the close-ups of these props in their four looks
  model [NAME...]   these models on their own, or all the shared ones, listed as they are drawn
  people [TRIGGER]  the wardrobes, or the course of one animation
Views of the whole location also print its draw calls and triangles.)";

// Draw compares the view with these same words. A word added here without a branch there would
// build the location and take no frame, and Sheet would then throw at its first `at(0)`.
constexpr std::string_view kViews[] = {"home", "upgrades", "looks", "edges", "props", "prop", "model", "people"};
// Show turns on the plain node at 0 and an option at its index plus one, so -1 matches neither and
// every prop stays hidden.
constexpr int kNoProps = -1;
constexpr int kFinest = kLookCount - 1;
// Width over height. Poses are used with their own field of view on screens at least this wide;
// Shoot opens it up on narrower ones.
constexpr float kWideScreen = 9.0f / 16;

// What to draw, as the arguments ask for it.
struct Request {
  std::string location;
  std::string out;
  std::string view;
  // Read from the arguments for `home`, `upgrades` and `props`; the other views keep this default.
  int look = kFinest;
  std::vector<int> props;
  // Of models, or the triggers of animations.
  std::vector<std::string> names;
};

Request ReadRequest(driver::Arguments& read) {
  Request request;
  request.location = read.Word("LOCATION");
  request.out = read.Word("OUT.png");
  request.view = read.Choice("VIEW", kViews);
  const std::string_view view = request.view;
  if (view == "home" || view == "upgrades" || view == "props") {
    request.look = read.OptionalNumber("LOOK", kNoProps, kFinest, kFinest);
  } else if (view == "prop") {
    // The first ID is read before AtEnd is asked, so `prop` without an ID reaches Number and is
    // not taken for an empty list.
    do {
      request.props.push_back(read.Number("ID", 0, std::numeric_limits<int>::max()));
    } while (!read.AtEnd());
  } else if (view == "model" || view == "people") {
    while (auto name = read.OptionalWord(view == "model" ? "NAME" : "TRIGGER")) request.names.push_back(*name);
  }
  return request;
}

// Turns a number into an outfit by taking it modulo the length of each list, so any choice from 0
// up is valid however short the lists are. Skins, hair styles and the textures of what is picked
// must not be empty, or the remainder divides by zero. With three skins, choice 4 wears skin 1.
void Wear(Node& character, int choice) {
  const auto model = character.Get<ICharacterModel>();
  const Wardrobe& wardrobe = model->wardrobe();
  const auto pick = [choice](const auto& list) { return list[choice % list.size()]; };
  const Wearable hair = pick(wardrobe.hairStyles);
  Outfit outfit{pick(wardrobe.skins), hair.name, pick(hair.textures)};
  // Odd choices wear an accessory and even ones go without. Halving steps through the list one at
  // a time: choices 1, 3 and 5 take accessories 0, 1 and 2 before wrapping, where the odd number
  // itself would skip half of a list of even length.
  if (choice % 2 == 1 && !wardrobe.accessories.empty()) {
    const Wearable& accessory = wardrobe.accessories[choice / 2 % wardrobe.accessories.size()];
    outfit.accessory = accessory.name;
    outfit.accessoryTexture = pick(accessory.textures);
  }
  model->Dress(outfit);
}

class Preview {
 public:
  explicit Preview(const std::string& location) : _path("locations/" + location + ".txt") {
    _driver.Start();
    // Any file of models there will do for `model`; the locations are named for whoever mistyped one.
    if (!services().assets.Has(_path)) {
      std::vector<std::string> names;
      for (const LocationData& each : AllLocations()) names.push_back(std::filesystem::path(each.objAdress).stem());
      throw driver::UsageError(
          fmt::format("LOCATION \"{}\" has no file {}; the locations are {}", location, _path, fmt::join(names, ", ")));
    }
    // One camera serves the whole run; Shoot moves it and sets its field of view for each frame.
    _camera = Node::Create("camera").Add<Camera>();
    _camera->orthographic = false;
    _camera->nearPlane = 2;
  }

  void Draw(const Request& request) {
    const std::string& view = request.view;
    // Models and people are drawn without a location around them, so both leave before
    // BuildLocation and `_set` stays empty.
    if (view == "model") return DrawModels(request.names);
    if (view == "people") return DrawPeople(request.names);
    BuildLocation();
    Show(request.look);
    if (view == "home" || view == "upgrades") {
      Overview(view == "home" ? _set.staging.home : _set.staging.upgrades, {900, 1600});
    } else if (view == "looks") {
      // With four looks this makes five frames, and five cells of 405 pixels take 2025 of the 2040
      // that Sheet allows, so they share one row.
      for (int each = kNoProps; each <= kFinest; ++each) {
        Show(each);
        Overview(_set.staging.upgrades, {405, 720});
      }
    } else if (view == "edges") {
      DrawEdges();
    } else if (view == "props") {
      for (const PropSet& prop : _set.props) CloseUp(prop.bounds, _set.staging.upgrades.position, 400);
    } else if (view == "prop") {
      // The result is dropped: this pass is for the UsageError that an unknown ID raises.
      for (const int id : request.props) FindProp(id);
      for (const int id : request.props) DrawProp(*FindProp(id));
    }
  }

  // Lays the frames out from left to right and then downwards, in cells the size of the first
  // frame. All frames of a run must therefore have that size, since the copy below reads every one
  // of them by the first one's width and height.
  Bitmap Sheet() const {
    constexpr int kWidest = 2040;
    const glm::ivec2 cell{_frames.at(0).width, _frames.at(0).height};
    const int count = static_cast<int>(_frames.size());
    // A cell must be no wider than kWidest, or there would be no columns and the next line would
    // divide by zero.
    const int columns = std::min(count, kWidest / cell.x);
    // The rows are rounded up: the 18 frames of `people` without a trigger, 8 to a row, give (18 +
    // 7) / 8 = 3 rows.
    Bitmap sheet{columns * cell.x, (count + columns - 1) / columns * cell.y};
    // Filled with opaque white, which is what the unused cells of the last row keep.
    sheet.pixels.resize(4UL * sheet.width * sheet.height, 255);
    for (int i = 0; i < count; ++i) {
      for (int y = 0; y < cell.y; ++y) {
        // Counted in pixels, and multiplied by four for the bytes below. With 8 columns of 250,
        // frame 9 begins at 250 * 2000 + 250 = 500250.
        const int at = (i / columns * cell.y + y) * sheet.width + i % columns * cell.x;
        std::copy_n(&_frames[i].pixels[4UL * y * cell.x], 4 * cell.x, &sheet.pixels[4UL * at]);
      }
    }
    return sheet;
  }

 private:
  void BuildLocation() {
    _set = AssembleLocation(ReadLocationPlan(_path), SceneRoot());
    _camera->background = _set.staging.sky;
    int choice = 0;
    const auto place = [&](std::string_view model, Spot spot) {
      Node& node = BuildCharacter(model, *_set.root);
      node.SetPosition(spot.position);
      node.SetLocalEuler({0, spot.yaw, 0});
      // Two characters in a row share a choice: the cashier and the main character wear 0, the
      // first two in the queue wear 1, and so on.
      Wear(node, choice++ / 2);
    };
    place(kCashierModel, _set.cashier);
    place(kMainCharacterModel, _set.mainCharacter);
    // The count stands at 2 here, so the queue starts with a boy and alternates.
    for (const Spot& spot : _set.queuePoints) place(choice % 2 == 0 ? "boy" : "girl", spot);
    for (const Stroller& each : _set.strollers) {
      // Strollers stand where their route ends, so a route needs at least one waypoint.
      place(each.model, {each.route.waypoints_List.back().position, each.route.waypoints_List.back().yaw});
    }
  }

  // Switches all props of the location to one look, and lets the game run on so that the capture
  // comes 1.5 seconds after the switch.
  void Show(int look) {
    for (const PropSet& prop : _set.props) {
      prop.plain.node->SetActive(look == 0);
      for (int option = 0; option < kOptionCount; ++option) prop.options[option].node->SetActive(look == option + 1);
    }
    _driver.Wait(1.5);
  }

  void Shoot(const CameraPose& pose, glm::ivec2 size) {
    screen::Set(size, {Vec2(0), size});
    _camera->node().SetPosition(pose.position);
    _camera->node().SetLocalEuler(pose.rotation);
    // Keeps the width of the view on a tall screen. At 324 by 720 this is 0.5625 * 720 / 324 =
    // 1.25; at 9:16 and for the square close-ups it is 1.
    const float taller = std::max(1.0f, kWideScreen * static_cast<float>(size.y) / static_cast<float>(size.x));
    // The tangent of the half angle is scaled, not the angle, because the extent of the view grows
    // with the tangent: 40 degrees at 1.25 become about 48.9.
    _camera->fieldOfView = 2 * glm::degrees(std::atan(std::tan(glm::radians(pose.fov) / 2) * taller));
    DrawFrame(_list);
    _frames.push_back(driver::OffscreenRenderer().Capture(_list));
  }

  void Overview(const CameraPose& pose, glm::ivec2 size) {
    Shoot(pose, size);
    // DrawFrame fills the same list for each shot, so the counts must be printed before the next
    // one.
    fmt::print("{} draw calls, {} triangles\n", _list.DrawCallCount(), _list.TriangleCount());
    // Percentages of the height: at 1600 pixels the bands are rows 240 and 1216, each one pixel
    // high. They are painted into the captured frame, so they add nothing to the counts above.
    for (const int percent : {15, 76}) {
      std::fill_n(&_frames.back().pixels[4UL * size.x * (size.y * percent / 100)], 4 * size.x, 255);
    }
  }

  void DrawEdges() {
    const LocationStaging& staging = _set.staging;
    const glm::ivec2 size{324, 720};
    for (const float yaw : {0.0f, staging.leftCameraBorderRotation.y, staging.rightCameraBorderRotation.y}) {
      // The camera swings round the pivot. Its offset from the pivot and its own yaw turn by the
      // same angle, and a yaw of 0 gives the home pose itself.
      const Vec3 position = staging.swipePivot + FromEuler({0, yaw, 0}) * (staging.home.position - staging.swipePivot);
      Shoot({position, staging.home.rotation + kUp * yaw, staging.home.fov}, size);
    }
    Shoot(staging.upgrades, size);
    for (const CutsceneKey& key : staging.cutscene) Shoot(key.pose, size);
  }

  // Chooses the field of view from the box's diagonal and its distance. A diagonal of 2 seen from
  // 10 away gives atan(0.092) for the half angle, about 10.5 degrees in all. `from` must not be
  // the centre of the box, where the distance is zero.
  void CloseUp(const Bounds& bounds, Vec3 from, int side) {
    const Vec3 toward = bounds.centre() - from;
    const float fov = 2 * glm::degrees(std::atan(0.46f * glm::length(bounds.size()) / glm::length(toward)));
    Shoot({from, ToEuler(LookRotation(toward)), fov}, {side, side});
  }

  // Every ID is known before anything is drawn.
  const PropSet* FindProp(int id) const {
    // The pointer handed back goes into `_set.props`, and holds until the set is assembled anew.
    const auto prop = std::ranges::find(_set.props, id, &PropSet::id);
    if (prop != _set.props.end()) return &*prop;
    std::vector<int> ids;
    for (const PropSet& each : _set.props) ids.push_back(each.id);
    std::ranges::sort(ids);
    throw driver::UsageError(
        fmt::format("ID {} is not a prop of {}, whose props are {}", id, _path, fmt::join(ids, " ")));
  }

  void DrawProp(const PropSet& prop) {
    fmt::print("{} {}: triangles", prop.id, prop.name);
    for (int look = 0; look < kLookCount; ++look) {
      // Switches the neighbours as well, so whatever else is in the picture wears the same look.
      Show(look);
      CloseUp(prop.bounds, _set.staging.upgrades.position, 440);
      std::size_t indices = 0;
      for (const auto& part :
           (look == 0 ? prop.plain : prop.options[look - 1]).node->GetAllInChildren<MeshRenderer>()) {
        indices += part->mesh->indices.size();
      }
      fmt::print(" {}", indices / 3);
    }
    fmt::print("\n");
  }

  // Shows `subject` alone, and then removes it.
  void Portrait(Node& subject, const Bounds& bounds, int side) {
    // The first portrait makes the light and later ones find it again. Its shadow radius is fitted
    // anew to each subject.
    if (!FindFirst<Light>()) Node::Create("sun").Add<Light>()->node().SetLocalEuler({50, 35, 0});
    FindFirst<Light>()->lighting.shadowRadius = glm::length(bounds.size());
    _camera->background = Color::Hex(0xBCD6C8);
    // Only the position of this pose is used; CloseUp works out its own angle and field of view
    // from the box.
    CloseUp(bounds, PoseLookingAt(bounds.centre(), {32, -22}, 8, 30).position, side);
    // The subject stays in the scene but inactive, or it would stand in the next portrait too.
    subject.SetActive(false);
  }

  void DrawModels(std::vector<std::string> names) {
    modelling::ModelKit kit;
    kit.Load("locations/common/all.txt");
    // The default names are taken before the location's file is loaded, which keeps them to the
    // shared models. Names given as arguments may come from either file.
    if (names.empty()) names = kit.ModelNames();
    kit.Load(_path);
    for (const std::string& name : names) {
      const auto model = kit.Build(modelling::ParseScript(name, "model"), modelling::Scope(&kit.globals()));
      Node& node = Node::Create(name);
      Assemble(model, node);
      // More than twenty models are drawn small, 12 to a row (2040 / 170), and fewer at 5 to a
      // row.
      Portrait(node, {model.min, model.max}, names.size() > 20 ? 170 : 400);
      fmt::print("{} ({})  ", name, model.mesh->indices.size() / 3);
    }
    fmt::print("\n");
  }

  void DrawPeople(const std::vector<std::string>& triggers) {
    constexpr int kEach = 8;
    // A customer's animations on a customer, and the main character's own on the main character; every trigger is
    // known before anything is drawn.
    std::vector<std::pair<std::string_view, std::vector<std::string>>> models;
    if (!triggers.empty()) {
      // The order counts: modelOf returns the first match, so a trigger that both know is played
      // by the boy, and the message below names the two by index.
      for (const std::string_view model : {std::string_view("boy"), kMainCharacterModel}) {
        Node& node = BuildCharacter(model, SceneRoot());
        models.emplace_back(model, node.Get<StateMachine>()->TriggerNames());
        node.SetActive(false);
      }
    }
    const auto modelOf = [&models](const std::string& trigger) {
      for (const auto& [model, known] : models) {
        if (std::ranges::find(known, trigger) != known.end()) return model;
      }
      throw driver::UsageError(fmt::format("TRIGGER \"{}\" is not an animation of {} ({}) nor of {} ({})", trigger,
                                           models[0].first, fmt::join(models[0].second, " "), models[1].first,
                                           fmt::join(models[1].second, " ")));
    };
    for (const std::string& trigger : triggers) modelOf(trigger);
    const auto draw = [this](std::string_view model, int choice, const std::string& trigger, double seconds) {
      // A new character for each frame, so an animation is played from its trigger up to the
      // moment wanted and not continued from the frame before.
      Node& node = BuildCharacter(model, SceneRoot());
      node.SetLocalEuler({0, 180, 0});
      Wear(node, choice);
      node.Get<StateMachine>()->SetTrigger(trigger);
      _driver.Wait(seconds);
      // A fixed box, not the model's own, so all people are drawn to one scale whatever they wear
      // or do.
      Portrait(node, {{-0.6f, 0, -0.6f}, {0.6f, 1.7f, 0.6f}}, 250);
    };
    for (const std::string& trigger : triggers) {
      // Eight moments from 0.2 to 1.6 seconds, which fill one row of eight cells of 250 pixels.
      for (int i = 1; i <= kEach; ++i) draw(modelOf(trigger), 0, trigger, 0.2 * i);
    }
    if (!triggers.empty()) return;
    // Outfits 0 to 7 on the boy and then on the girl, a row for each; the two below begin a third
    // row.
    for (int i = 0; i < 2 * kEach; ++i) draw(i < kEach ? "boy" : "girl", i % kEach, "idle", 0);
    for (const std::string_view model : {kCashierModel, kMainCharacterModel}) draw(model, 0, "idle", 0);
  }

  // Declared first and so destroyed last, after the camera, the set and the list below.
  driver::Driver _driver;
  std::string _path;
  Ref<Camera> _camera;
  LocationSet _set;
  DrawList _list;
  std::vector<Bitmap> _frames;
};

}  // namespace
}  // namespace game

int main(int count, char** arguments) {
  return driver::RunProgram("tilebelt-preview", game::kUsage, {arguments, arguments + count},
                            [](driver::Arguments& read) {
                              // The capture is evaluated before Work is called, so mistakes in the
                              // arguments that ReadRequest finds are reported before a Preview
                              // exists.
                              return driver::Work([request = game::ReadRequest(read)] {
                                game::Preview preview(request.location);
                                preview.Draw(request);
                                // A path that cannot be opened leaves the stream failed, which
                                // this same test catches.
                                if (!(std::ofstream(request.out, std::ios::binary) << preview.Sheet().ToPng())) {
                                  throw std::runtime_error("Cannot write " + request.out);
                                }
                                return 0;
                              });
                            });
}
