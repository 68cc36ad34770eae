#include "platform/gl/shadow_map.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "platform/gl/shaders.hpp"

namespace platform {

using namespace engine;
using Part = DeviceMesh::Part;

Mat4 ShadowMap::Projection(const DrawList& list) {
  const float radius = list.lighting.shadowRadius;
  const Vec3 centre = list.lighting.shadowCentre;
  const Vec3 up = std::abs(list.lightDirection.y) > 0.99f ? kForward : kUp;
  return glm::orthoLH_NO(-radius, radius, -radius, radius, -3 * radius, 3 * radius) *
         glm::lookAtLH(centre, centre + list.lightDirection, up);
}

ShadowMap::ShadowMap()
    : _rigidProgram(shaders::kDepthVertex, shaders::kDepthFragment, shaders::kRigid),
      _jointedProgram(shaders::kDepthVertex, shaders::kDepthFragment, shaders::kJointed) {
  for (const gl::Target* map : {&_still, &_moving, &_both}) {
    gl::Bind(gl::Unit::Layer, GL_TEXTURE_2D, map->texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  }
}

void ShadowMap::Draw(const DrawList& list, const DrawPass& pass, MeshStore& store, bool viewMoves) {
  struct Caster {
    const DeviceMesh& mesh;
    std::span<const Mat4> transforms;
    bool standsStill;
  };
  std::vector<Caster> casters;
  std::vector<Stance> stances;
  std::vector<Stance> still;
  for (const MeshDraw& draw : pass.meshes) {
    if (!draw.castsShadow) continue;
    const DeviceMesh& mesh = store.Get(draw.mesh);
    const Stance& stance = stances.emplace_back(mesh.id(), draw.transforms.front());
    const bool standsStill = mesh.Has(Part::Base) && std::ranges::find(_lastFrame, stance) != _lastFrame.end();
    if (standsStill) still.push_back(stance);
    casters.push_back({mesh, draw.transforms, standsStill});
  }
  _lastFrame = std::move(stances);

  glViewport(0, 0, kSize, kSize);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 4);
  const Mat4 projection = Projection(list);
  const bool redrawnStill = projection != _projection || still != _kept;
  if (redrawnStill) {
    _projection = projection;
    _kept = std::move(still);
    ++_stillVersion;
    glBindFramebuffer(GL_FRAMEBUFFER, _still.framebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const Caster& caster : casters) {
      if (caster.standsStill) DrawPart(caster.mesh, Part::Base, caster.transforms.first(1));
    }
  }
  // A map of what moves that would come out the same is not drawn again.
  std::vector<std::pair<int, std::vector<Mat4>>> moved;
  for (const Caster& caster : casters) {
    const Part part = caster.standsStill ? Part::Limbs : Part::Whole;
    if (!caster.mesh.Has(part)) continue;
    moved.emplace_back(caster.mesh.id() * 2 + (caster.standsStill ? 1 : 0),
                       std::vector(caster.transforms.begin(), caster.transforms.end()));
  }
  const auto drawMoving = [&] {
    for (const Caster& caster : casters) {
      DrawPart(caster.mesh, caster.standsStill ? Part::Limbs : Part::Whole, caster.transforms);
    }
  };
  if (viewMoves) {
    // What `_moving` shows no longer fits a map of what stands still that was drawn again.
    _movingStale |= redrawnStill;
    gl::Copy(_still.framebuffer, _both.framebuffer, _still.size, GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, _both.framebuffer);
    drawMoving();
  } else if (std::exchange(_movingStale, false) || redrawnStill || moved != _moved) {
    _moved = std::move(moved);
    glBindFramebuffer(GL_FRAMEBUFFER, _moving.framebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    drawMoving();
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Bound each frame, since another renderer may have bound its own.
  gl::Bind(gl::Unit::Shadow, GL_TEXTURE_2D, viewMoves ? _both.texture : _still.texture);
  gl::Bind(gl::Unit::MovingShadow, GL_TEXTURE_2D, _moving.texture);
}

void ShadowMap::DrawPart(const DeviceMesh& mesh, Part part, std::span<const Mat4> transforms) const {
  if (!mesh.Has(part)) return;
  const gl::Program& program = transforms.size() > 1 ? _jointedProgram : _rigidProgram;
  program.Use();
  program.Set("toShadow", _projection);
  mesh.DrawDepth(part, program, transforms);
}

}  // namespace platform
