#include "platform/gl/mesh_drawer.hpp"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/gl/shaders.hpp"

namespace platform {
namespace {

using namespace engine;

constexpr int kShadowMapSize = 1024;
// In texels of the shadow map: how far a surface is lifted off itself, and where the samples of a soft edge lie.
constexpr float kNormalBias = 1.6f;
constexpr Vec2 kSoftness{0.9f, 0.35f};

Mat4 ShadowMatrix(const DrawList& list) {
  const float radius = list.lighting.shadowRadius;
  const Vec3 centre = list.lighting.shadowCentre;
  const Vec3 up = std::abs(list.lightDirection.y) > 0.99f ? kForward : kUp;
  return glm::orthoLH_NO(-radius, radius, -radius, radius, -3 * radius, 3 * radius) *
         glm::lookAtLH(centre, centre + list.lightDirection, up);
}

}  // namespace

void MeshDrawer::DrawShadowMap(const DrawList& list, const DrawPass& pass) {
  if (!_shadowMap) {
    _shadowMap.emplace(glm::ivec2(kShadowMapSize), GL_DEPTH_COMPONENT16, gl::Unit::Shadow);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _shadowMap->framebuffer);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 4);
  const Mat4 toShadow = ShadowMatrix(list);
  for (const MeshDraw& draw : pass.meshes) {
    if (!draw.castsShadow) continue;
    const gl::Program& program = Use({.depthOnly = true, .jointed = draw.transforms.size() > 1});
    program.Set("toShadow", toShadow);
    DrawGeometry(program, draw);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshDrawer::Draw(const DrawList& list, const DrawPass& pass) {
  const float bias = kNormalBias * 2 * list.lighting.shadowRadius / kShadowMapSize;
  const Mat4 toShadow = ShadowMatrix(list);
  for (const MeshDraw& draw : pass.meshes) {
    const PictureInfo* texture = draw.material.texture ? &draw.material.texture.info() : nullptr;
    const gl::Program& program =
        Use({.shadows = list.shadows, .textured = texture != nullptr, .jointed = draw.transforms.size() > 1});
    program.Set("viewProjection", pass.viewProjection);
    program.Set("toShadow", toShadow);
    program.Set("sun", list.lighting.sun);
    program.Set("sky", list.lighting.sky);
    program.Set("ground", list.lighting.ground);
    program.Set("towardSun", -list.lightDirection);
    program.Set("tint", draw.material.color);
    program.Set("offsetAndBias", Vec3(draw.material.textureOffset, bias));
    program.Set("pageAndSoftness", Vec3(texture ? texture->cell->page : 0, kSoftness / float{kShadowMapSize}));
    if (texture) program.Set("uvCornerAndSize", Vec4(texture->uv.min, texture->uv.size()));
    DrawGeometry(program, draw);
  }
}

void MeshDrawer::ForgetUnusedMeshes() {
  std::erase_if(_geometries, [](const auto& entry) { return entry.first.expired(); });
}

const gl::Program& MeshDrawer::Use(Variant variant) {
  if (!_programs.contains(variant)) {
    const std::string defines =
        fmt::format("#define JOINTS {}\n{}\n{}", variant.jointed ? kMostJoints : 1,
                    variant.shadows ? "#define SHADOWS" : "", variant.textured ? "#define TEXTURED" : "");
    const std::string vertex =
        fmt::format("{}{}", shaders::kMeshModel, variant.depthOnly ? shaders::kDepthVertex : shaders::kMeshVertex);
    _programs.try_emplace(variant, vertex, variant.depthOnly ? shaders::kDepthFragment : shaders::kMeshFragment,
                          defines);
  }
  const gl::Program& program = _programs.at(variant);
  program.Use();
  return program;
}

void MeshDrawer::DrawGeometry(const gl::Program& program, const MeshDraw& draw) {
  const auto [entry, isNew] = _geometries.try_emplace(draw.mesh, GLsizei{sizeof(MeshVertex)});
  gl::Geometry& geometry = entry->second;
  if (isNew) {
    geometry.AddAttribute(3, GL_FLOAT, offsetof(MeshVertex, position));
    geometry.AddAttribute(3, GL_FLOAT, offsetof(MeshVertex, normal));
    geometry.AddAttribute(2, GL_FLOAT, offsetof(MeshVertex, uv));
    geometry.AddAttribute(3, GL_FLOAT, offsetof(MeshVertex, color));
    geometry.AddAttribute(1, GL_FLOAT, offsetof(MeshVertex, glow));
    geometry.AddAttribute(1, GL_FLOAT, offsetof(MeshVertex, joint));
    geometry.Upload(draw.mesh->vertices, draw.mesh->indices, GL_STATIC_DRAW);
  }
  program.Set("models", draw.transforms);
  glFrontFace(glm::determinant(glm::mat3(draw.transforms.front())) > 0 ? GL_CW : GL_CCW);
  geometry.Draw(0, static_cast<int>(draw.mesh->indices.size()));
}

}  // namespace platform
