#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <tuple>

#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/drawable.hpp"
#include "engine/scene/global.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/frame_role.hpp"
#include "engine/widgets/widgets.hpp"

namespace engine {
namespace {

// Everything live outside the canvases, in hierarchy order.
struct Sights {
  std::vector<const Camera*> cameras;
  std::vector<Drawable*> drawables;
  std::vector<const MeshRenderer*> meshes;
  const Light* light = nullptr;

  void Gather(const Node& node) {
    constexpr FrameRole kSeen = FrameRole::Drawn | FrameRole::Mesh | FrameRole::Camera | FrameRole::Light;
    if (!node.IsActive()) return;
    const FrameRole roles = RolesOf(node);
    // The widgets draw themselves, in their own order.
    if (Has(roles, FrameRole::Canvas)) return;
    if (Has(roles, kSeen)) {
      for (const auto& component : node.components()) {
        if (component->IsLive()) Take(*component);
      }
    }
    node.PrefetchChildren();
    for (const Node* child : node.children()) Gather(*child);
  }

  void Take(Component& component) {
    const FrameRole roles = RolesOf(component);
    if (Has(roles, FrameRole::Drawn)) {
      drawables.push_back(&AsPlaying<Drawable>(component));
    } else if (Has(roles, FrameRole::Mesh)) {
      const auto& mesh = AsPlaying<MeshRenderer>(component);
      if (mesh.mesh) meshes.push_back(&mesh);
    } else if (Has(roles, FrameRole::Camera)) {
      cameras.push_back(&AsPlaying<Camera>(component));
    } else if (!light && Has(roles, FrameRole::Light)) {
      light = &AsPlaying<Light>(component);
    }
  }

  // Keeps the room of the last frame's lists and none of their pointers.
  void Clear() {
    cameras.clear();
    drawables.clear();
    meshes.clear();
    light = nullptr;
  }
};

// Kept from frame to frame for the room of its lists alone.
Global<Sights> keptSights;

bool Sees(const Camera& camera, const Component& component) {
  return (camera.layerMask >> static_cast<unsigned>(component.node().layer) & 1U) != 0;
}

void AddMeshes(DrawList& list, const Camera& camera, const Sights& sights) {
  for (const MeshRenderer* each : sights.meshes) {
    const Mat4& transform = each->node().worldMatrix();
    if (!Sees(camera, *each) || glm::determinant(glm::mat3(transform)) == 0) continue;
    if (each->material.texture) list.Use(*each->material.texture.info().cell);
    MeshDraw draw{each->mesh, {}, each->material, each->castsShadow};
    draw.transforms.reserve(each->joints.size());
    for (const Ref<Node>& joint : each->joints) {
      // A hidden part shrinks to a point.
      draw.transforms.push_back(joint && joint->IsActive() ? joint->worldMatrix() : glm::scale(transform, kZero));
    }
    if (draw.transforms.empty()) draw.transforms.push_back(transform);
    list.passes.back().meshes.push_back(std::move(draw));
  }
}

void AddDrawables(Painter& painter, const Camera& camera, const Sights& sights) {
  struct Entry {
    std::tuple<int, int, float, std::size_t> rank;
    Drawable* drawable;
  };
  std::vector<Entry> entries;
  entries.reserve(sights.drawables.size());
  // Rounding errors of the rotation must not reorder sprites that lie level with one another.
  constexpr float kSteps = 4096;
  const Vec3 forward = glm::round(camera.node().forward() * kSteps) / kSteps;
  for (Drawable* each : sights.drawables) {
    if (!Sees(camera, *each)) continue;
    const float nearness = -glm::dot(each->node().position(), forward);
    entries.push_back({{each->sortingLayer, each->sortingOrder, nearness, entries.size()}, each});
  }
  std::ranges::sort(entries, {}, &Entry::rank);
  for (const Entry& entry : entries) {
    painter.transform = entry.drawable->node().worldMatrix();
    Guarded([&] { entry.drawable->Draw(painter); });
  }
}

}  // namespace

void DrawFrame(DrawList& list) {
  list.Clear();
  list.screenSize = screen::Size();
  Sights& sights = *keptSights;
  sights.Clear();
  sights.Gather(SceneRoot());
  if (sights.light) {
    list.lighting = sights.light->lighting;
    list.lightDirection = sights.light->node().forward();
    list.shadows = quality::Shadows() == ShadowQuality::All;
  }

  Painter painter(list);
  // The canvases first, so that a camera under one that covers the screen costs nothing.
  widgets::DrawCanvases(painter);
  const auto canvasPasses = std::ssize(list.passes);
  std::optional<int> covered;
  for (const DrawPass& pass : list.passes) {
    if (pass.opaqueFrom) covered = std::max(covered.value_or(pass.order), pass.order);
  }
  for (const Camera* camera : sights.cameras) {
    // Its pass would come before the cover's.
    if (covered && camera->order <= *covered) continue;
    painter.BeginPass(camera->order, camera->View(), camera->Projection());
    list.passes.back().background = camera->background;
    AddMeshes(list, *camera, sights);
    AddDrawables(painter, *camera, sights);
  }
  sights.Clear();
  // The cameras' passes are begun before the canvases'.
  std::rotate(list.passes.begin(), list.passes.begin() + canvasPasses, list.passes.end());
  // An insertion sort, so that equal orders stay as they were begun.
  for (auto pass = list.passes.begin(); pass != list.passes.end(); ++pass) {
    std::rotate(std::ranges::upper_bound(list.passes.begin(), pass, pass->order, {}, &DrawPass::order), pass, pass + 1);
  }
  list.DropHidden();
}

}  // namespace engine
