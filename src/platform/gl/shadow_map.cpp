#include "platform/gl/shadow_map.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "platform/gl/shaders.hpp"

namespace platform {

using namespace engine;
using Part = DeviceMesh::Part;

namespace {
// How many parts the casters of the map of what moves are handed to the driver in.
constexpr std::size_t kParts = 4;
}  // namespace

Mat4 ShadowMap::Projection(const DrawList& list) {
  const float radius = list.lighting.shadowRadius;
  const Vec3 centre = list.lighting.shadowCentre;
  const Vec3 up = std::abs(list.lightDirection.y) > 0.99f ? kForward : kUp;
  return glm::orthoLH_NO(-radius, radius, -radius, radius, -3 * radius, 3 * radius) *
         glm::lookAtLH(centre, centre + list.lightDirection, up);
}

ShadowMap::ShadowMap()
    : _rigidProgram(shaders::kDepthVertex, shaders::kDepthFragment, shaders::kRigid),
      _jointedProgram(shaders::kDepthVertex, shaders::kDepthFragment, shaders::kJointed),
      _farthestProgram(shaders::kLayerVertex, shaders::kFarthestFragment,
                       fmt::format("#define CELL {}", kSize / kLitCells)) {
  static_assert(kSize % kLitCells == 0);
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
  _baseStandsStill.assign(pass.meshes.size(), 0);
  for (std::size_t i = 0; i < pass.meshes.size(); ++i) {
    const MeshDraw& draw = pass.meshes[i];
    if (!draw.castsShadow) continue;
    const DeviceMesh& mesh = store.Get(draw.mesh);
    const Stance& stance = stances.emplace_back(mesh.id(), draw.transforms.front());
    const bool standsStill = mesh.Has(Part::Base) && std::ranges::find(_lastFrame, stance) != _lastFrame.end();
    if (standsStill) still.push_back(stance);
    _baseStandsStill[i] = standsStill ? 1 : 0;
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
    glDisable(GL_POLYGON_OFFSET_FILL);
    FindFarthestLit();
    glEnable(GL_POLYGON_OFFSET_FILL);
    glViewport(0, 0, kSize, kSize);
  }
  // A map of what moves that would come out the same is not drawn again.
  std::vector<std::pair<int, std::vector<Mat4>>> moved;
  for (const Caster& caster : casters) {
    const Part part = caster.standsStill ? Part::Limbs : Part::Whole;
    if (!caster.mesh.Has(part)) continue;
    moved.emplace_back(caster.mesh.id() * 2 + (caster.standsStill ? 1 : 0),
                       std::vector(caster.transforms.begin(), caster.transforms.end()));
  }
  // A software rasteriser fills in only what has been flushed to it: handed over in parts, the first casters are laid
  // while the later ones are still being shaded, and the last before the frame's marks are found. The frame's first
  // copy of the kept layer then has nothing left to wait for.
  const auto drawMoving = [&] {
    const std::size_t perPart = casters.size() / kParts + 1;
    for (std::size_t i = 0; i < casters.size(); ++i) {
      const Caster& caster = casters[i];
      DrawPart(caster.mesh, caster.standsStill ? Part::Limbs : Part::Whole, caster.transforms);
      if ((i + 1) % perPart == 0) glFlush();
    }
    glFlush();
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

void ShadowMap::FindFarthestLit() {
  const bool culled = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
  glDisable(GL_CULL_FACE);
  gl::Enter(_farthest.framebuffer, _farthest.size);
  gl::Bind(gl::Unit::Layer, GL_TEXTURE_2D, _still.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
  _farthestProgram.Use();
  gl::DrawOverViewport();
  std::vector<std::uint8_t> bytes(4UL * kLitCells * kLitCells);
  glReadPixels(0, 0, kLitCells, kLitCells, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  if (culled) glEnable(GL_CULL_FACE);
  // From the depth of the map to its clip space.
  std::vector<float> farthest(bytes.size() / 4);
  for (std::size_t cell = 0; cell < farthest.size(); ++cell) {
    farthest[cell] = static_cast<float>(bytes[4 * cell] << 8 | bytes[4 * cell + 1]) / 65535.0f * 2 - 1;
  }
  _farthestLit.assign(farthest.size(), -1);
  for (int y = 0; y < kLitCells; ++y) {
    for (int x = 0; x < kLitCells; ++x) {
      float& lit = _farthestLit[static_cast<std::size_t>(y) * kLitCells + x];
      for (int dy = std::max(y - 1, 0); dy <= std::min(y + 1, kLitCells - 1); ++dy) {
        for (int dx = std::max(x - 1, 0); dx <= std::min(x + 1, kLitCells - 1); ++dx) {
          lit = std::max(lit, farthest[static_cast<std::size_t>(dy) * kLitCells + dx]);
        }
      }
    }
  }
}

void ShadowMap::DrawPart(const DeviceMesh& mesh, Part part, std::span<const Mat4> transforms) const {
  if (!mesh.Has(part)) return;
  const gl::Program& program = transforms.size() > 1 ? _jointedProgram : _rigidProgram;
  program.Use();
  program.Set("toShadow", _projection);
  mesh.DrawDepth(part, program, transforms);
}

}  // namespace platform
