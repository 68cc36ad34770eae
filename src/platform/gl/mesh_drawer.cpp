#include "platform/gl/mesh_drawer.hpp"

#include <fmt/format.h>

#include "platform/gl/shaders.hpp"

namespace platform {
namespace {

using namespace engine;

// In texels of the shadow map: how far a surface is lifted off itself.
constexpr float kNormalBias = 1.6f;

// How many parts the meshes of a pass are handed to the driver in.
constexpr std::size_t kParts = 8;

// The samples of a soft edge lie around the pixel in opposite pairs, this many texels away.
struct Softness {
  int samples = 0;
  Vec2 offset{0};
};

// Sampling shadows is half of a software rasteriser's work. On a small screen a texel is little more than a pixel, and
// one pair looks as smooth as two.
Softness SoftnessFor(glm::ivec2 screen) {
  constexpr int kWidestSmallScreen = 750;
  return screen.x <= kWidestSmallScreen ? Softness{2, {0.55f, 0.45f}} : Softness{4, {0.9f, 0.35f}};
}

void SetLight(const gl::Program& program, const DrawList& list, const Softness& softness) {
  program.Set("sun", list.lighting.sun);
  program.Set("sky", list.lighting.sky);
  program.Set("ground", list.lighting.ground);
  program.Set("towardSun", -list.lightDirection);
  program.Set("toShadow", ShadowMap::Projection(list));
  program.Set("normalBias", kNormalBias * 2 * list.lighting.shadowRadius / ShadowMap::kSize);
  program.Set("softness", softness.offset / float{ShadowMap::kSize});
}

void SetMaterial(const gl::Program& program, const Material& material, const AtlasTexture& atlas) {
  program.Set("tint", material.color);
  if (!material.texture) return;
  const AtlasPlace& place = atlas.PlaceOf(material.texture.info().cell->id);
  program.Set("page", static_cast<float>(place.page));
  program.Set("uvCornerAndSize", Vec4(place.uv.min, place.uv.size()));
  program.Set("uvOffset", material.textureOffset);
}

}  // namespace

void MeshDrawer::CastShadows(const DrawList& list, const DrawPass& pass) {
  if (!_shadowMap) _shadowMap.emplace();
  _shadowMap->Draw(list, pass, _store);
}

void MeshDrawer::Draw(const DrawList& list, const DrawPass& pass, const AtlasTexture& atlas, glm::ivec2 size) {
  const Softness softness = list.shadows ? SoftnessFor(size) : Softness{};
  const gl::Program* inUse = nullptr;
  std::size_t indices = 0;
  for (const MeshDraw& draw : pass.meshes) indices += draw.mesh->indices.size();
  std::size_t sent = 0;
  int handedOver = 0;
  for (const MeshDraw& draw : pass.meshes) {
    // A software rasteriser fills in only what has been flushed to it. Handing the pass over in parts lets it draw the
    // first meshes while the later ones are still being shaded, instead of one waiting on the other.
    if (indices > 0 && sent * kParts >= indices * (handedOver + 1)) {
      glFlush();
      ++handedOver;
    }
    sent += draw.mesh->indices.size();
    const gl::Program& program = ProgramFor({.shadowSamples = softness.samples,
                                             .textured = static_cast<bool>(draw.material.texture),
                                             .jointed = draw.transforms.size() > 1});
    if (std::exchange(inUse, &program) != &program) {
      program.Use();
      program.Set("viewProjection", pass.viewProjection);
      SetLight(program, list, softness);
    }
    SetMaterial(program, draw.material, atlas);
    _store.Get(draw.mesh).Draw(DeviceMesh::Part::Whole, program, draw.transforms);
  }
}

const gl::Program& MeshDrawer::ProgramFor(Variant variant) {
  if (const auto found = _programs.find(variant); found != _programs.end()) return found->second;
  const std::string defines =
      fmt::format("{}\n#define SHADOW_SAMPLES {}\n{}", variant.jointed ? shaders::kJointed : shaders::kRigid,
                  variant.shadowSamples, variant.textured ? "#define TEXTURED" : "");
  return _programs.try_emplace(variant, shaders::kMeshVertex, shaders::kMeshFragment, defines).first->second;
}

}  // namespace platform
