// tilebelt-portraits: draws every prop of every location in each of its looks, for the rows and the option cards,
// with the real renderer and the location's own light. Run as the game is built; it writes only what changed.
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

#include "driver/arguments.hpp"
#include "driver/driver.hpp"
#include "engine/data/json.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "meta/diorama/location_data.hpp"
#include "meta/diorama/location_plan.hpp"
#include "platform/gl/renderer.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = R"(usage: tilebelt-portraits ASSETS
Draws every prop's pictures into ASSETS/art, the built assets folder, writing only those that changed.)";
constexpr std::string_view kIndex = "art/portraits.json";
constexpr int kSide = 256;
// Each pixel is the mean of this many a side, which smooths the outline against whatever it is shown on.
constexpr int kSamples = 1;
constexpr int kDrawnSide = kSamples * kSide;
// From a little above and to the left, as the props are seen on the set.
constexpr Vec2 kPitchAndYaw{24, -28};
constexpr float kFieldOfView = 18;
constexpr float kMargin = 1.06f;

void WriteIfChanged(const fs::path& path, const std::string& bytes) {
  if (std::ifstream kept(path, std::ios::binary); kept) {
    std::ostringstream before;
    before << kept.rdbuf();
    if (before.str() == bytes) return;
  }
  fs::create_directories(path.parent_path());
  const fs::path partial = path.string() + ".partial";
  if (!(std::ofstream(partial, std::ios::binary) << bytes)) throw std::runtime_error("Cannot write " + path.string());
  fs::rename(partial, path);
}

// The same view on black and on white tells how much of each pixel the prop covers.
Bitmap Unmatted(const Bitmap& onBlack, const Bitmap& onWhite) {
  Bitmap out{kSide, kSide, std::vector<std::uint8_t>(4UL * kSide * kSide)};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      float cover = 0;
      Vec3 colour{0};
      constexpr float kShare = 1.0f / (kSamples * kSamples);
      for (int dy = 0; dy < kSamples; ++dy) {
        for (int dx = 0; dx < kSamples; ++dx) {
          const std::size_t at = 4UL * ((kSamples * y + dy) * kDrawnSide + kSamples * x + dx);
          for (int c = 0; c < 3; ++c) {
            const float black = onBlack.pixels[at + c] / 255.0f;
            const float white = onWhite.pixels[at + c] / 255.0f;
            cover += (1 - (white - black)) * kShare / 3;
            colour[c] += black * kShare;
          }
        }
      }
      const std::size_t at = 4UL * (y * kSide + x);
      cover = std::clamp(cover, 0.0f, 1.0f);
      for (int c = 0; c < 3; ++c) {
        out.pixels[at + c] =
            static_cast<std::uint8_t>(std::lround(cover > 0 ? std::min(1.0f, colour[c] / cover) * 255 : 0));
      }
      out.pixels[at + 3] = static_cast<std::uint8_t>(std::lround(cover * 255));
    }
  }
  return out;
}

// Around one look as it stands, its traveller at rest included; the prop's whole box when the look is empty.
Bounds BoundsOf(const PropPlan& prop, int look) {
  constexpr float kSmallest = 0.05f;
  const LookPlan& plan = prop.looks.at(look);
  // An empty model's box is inside out.
  Bounds bounds{prop.position, prop.position};
  if (!glm::any(glm::greaterThan(plan.model.min, plan.model.max))) {
    bounds = {prop.position + plan.model.min, prop.position + plan.model.max};
  }
  if (plan.traveller && !plan.route.waypoints_List.empty()) {
    const Vec3 rest = plan.route.waypoints_List.back().position;
    const Vec3 reach = glm::max(glm::abs(plan.traveller->min), glm::abs(plan.traveller->max));
    const float across = std::max(reach.x, reach.z);
    bounds.min = glm::min(bounds.min, rest - Vec3(across, 0, across));
    bounds.max = glm::max(bounds.max, rest + Vec3(across, plan.traveller->max.y, across));
  }
  return glm::length(bounds.size()) < kSmallest ? prop.bounds : bounds;
}

class Portraits {
 public:
  Portraits() {
    _driver.Start();
    _camera = Node::Create("camera").Add<Camera>();
    _camera->orthographic = false;
    _camera->nearPlane = 0.5f;
    _camera->fieldOfView = kFieldOfView;
    screen::Set(Vec2(kDrawnSide), {Vec2(0), Vec2(kDrawnSide)});
  }

  void Draw(const fs::path& assets) {
    JsonWriter index;
    index.BeginObject();
    for (const LocationData& location : AllLocations()) {
      LocationPlan plan = ReadLocationPlan(location.objAdress);
      plan.scenery.clear();
      const LocationSet set = AssembleLocation(plan, SceneRoot());
      for (const PropSet& prop : set.props) prop.root->SetActive(false);
      for (std::size_t each = 0; each < set.props.size(); ++each) {
        const PropSet& prop = set.props[each];
        prop.root->SetActive(true);
        for (int look = 0; look < kLookCount; ++look) {
          prop.plain.node->SetActive(look == 0);
          for (int option = 0; option < kOptionCount; ++option) {
            prop.options[option].node->SetActive(look == option + 1);
          }
          Aim(BoundsOf(plan.props[each], look));
          const std::string name = PropPictureName(location.objAdress, prop.id, look);
          WriteIfChanged(assets / "art" / (name + ".png"), Unmatted(Shoot(kBlack), Shoot(kWhite)).ToPng());
          index.Key(name);
          index.Raw(fmt::format("[{},{},1]", kSide, kSide));
        }
        prop.root->SetActive(false);
      }
      set.root->Destroy();
      _driver.Frames();
    }
    index.EndObject();
    WriteIfChanged(assets / kIndex, index.text());
  }

 private:
  // Frames the prop's box, whichever look it shows, so that the options of one prop are drawn to one scale.
  void Aim(const Bounds& bounds) {
    const Vec3 rotation{kPitchAndYaw, 0};
    const Vec3 forward = FromEuler(rotation) * kForward;
    _camera->node().SetLocalEuler(rotation);
    _camera->node().SetPosition(bounds.centre() - forward * (4 * glm::length(bounds.size())));
    const Mat4 view = glm::inverse(_camera->node().worldMatrix());
    float widest = 0;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                       corner & 4 ? bounds.max.z : bounds.min.z};
      const Vec3 seen = view * Vec4(point, 1);
      widest = std::max({widest, std::abs(seen.x / seen.z), std::abs(seen.y / seen.z)});
    }
    _camera->fieldOfView = 2 * glm::degrees(std::atan(widest * kMargin));
  }

  Bitmap Shoot(Color background) {
    _camera->background = background;
    DrawFrame(_list);
    return driver::OffscreenRenderer().Capture(_list);
  }

  static constexpr Color kBlack = Color::Hex(0x000000);
  static constexpr Color kWhite = Color::Hex(0xFFFFFF);

  driver::Driver _driver;
  Ref<Camera> _camera;
  DrawList _list;
};

}  // namespace
}  // namespace game

int main(int count, char** arguments) {
  return driver::RunProgram(
      "tilebelt-portraits", game::kUsage, {arguments, arguments + count}, [](driver::Arguments& read) {
        // A mistyped folder would only gather pictures that nothing reads.
        const game::fs::path assets = read.Word("ASSETS");
        read.End();
        if (!game::fs::is_directory(assets)) {
          throw driver::UsageError(fmt::format("ASSETS must be the built assets folder, not \"{}\"", assets.string()));
        }
        return driver::Work([assets] {
          game::Portraits().Draw(assets);
          return 0;
        });
      });
}
