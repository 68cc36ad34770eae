#include "platform/gl/mesh_drawer.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <tuple>

#include "platform/gl/frame_marks.hpp"
#include "platform/gl/shaders.hpp"

namespace platform {
namespace {

using namespace engine;
using Part = DeviceMesh::Part;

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
// one pair looks as smooth as two. While the view moves, every mesh is drawn lit each frame and the edges of shadows
// slide under the eye: half the samples look the same there, and the view at rest is drawn again with them all.
Softness SoftnessFor(glm::ivec2 screen, bool viewMoves) {
  constexpr int kWidestSmallScreen = 750;
  const Softness softness = screen.x <= kWidestSmallScreen ? Softness{2, {0.55f, 0.45f}} : Softness{4, {0.9f, 0.35f}};
  return viewMoves ? Softness{softness.samples / 2, softness.offset} : softness;
}

// How far from the eye a mesh stands, by the middle of each part its joints carry.
float Distance(const DeviceMesh& mesh, const MeshDraw& draw, const Mat4& viewProjection) {
  float sum = 0;
  int parts = 0;
  const auto bounds = mesh.jointBounds();
  const bool own = draw.transforms.size() > 1;
  for (std::size_t joint = 0; joint < bounds.size() && (!own || joint < draw.transforms.size()); ++joint) {
    if (bounds[joint].IsEmpty()) continue;
    const Vec3 middle = (bounds[joint].low + bounds[joint].high) * 0.5f;
    sum += (viewProjection * draw.transforms[own ? joint : 0] * Vec4(middle, 1)).w;
    ++parts;
  }
  return parts > 0 ? sum / static_cast<float>(parts) : 0;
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

MeshDrawer::KeptLayer::KeptLayer(glm::ivec2 pixels) : size(pixels) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  for (const auto& [unit, texture, format, attachment] :
       {std::tuple(gl::Unit::Layer, &colour, GL_RGBA8, GL_COLOR_ATTACHMENT0),
        {gl::Unit::KeptSunlit, &sunlit, GL_RGBA8, GL_COLOR_ATTACHMENT1},
        {gl::Unit::KeptFacing, &facing, GL_RGBA8, GL_COLOR_ATTACHMENT2},
        {gl::Unit::KeptDepth, &depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT}}) {
    gl::Bind(unit, GL_TEXTURE_2D, *texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    gl::SetFilters(GL_TEXTURE_2D, GL_NEAREST, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, *texture, 0);
  }
  constexpr std::array<GLenum, 3> kBuffers{GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1, GL_COLOR_ATTACHMENT2};
  glDrawBuffers(kBuffers.size(), kBuffers.data());
}

void MeshDrawer::CastShadows(const DrawList& list, const DrawPass& pass, glm::ivec2 size) {
  if (!_shadowMap) _shadowMap.emplace();
  _shadowMap->Draw(list, pass, _store, ViewMoves(pass, size));
}

bool MeshDrawer::ViewMoves(const DrawPass& pass, glm::ivec2 size) const {
  // A pass's first frame, or the first at a new size, is drawn as a still one would be.
  const auto last = _lastViews.find(pass.order);
  return last != _lastViews.end() && last->second.size == size && last->second.viewProjection != pass.viewProjection;
}

void MeshDrawer::Draw(const DrawList& list, const DrawPass& pass, const AtlasTexture& atlas, GLuint framebuffer,
                      glm::ivec2 size, Color background, std::span<const PixelBox> within) {
  const View view{.viewProjection = pass.viewProjection,
                  .lighting = list.lighting,
                  .lightDirection = list.lightDirection,
                  .shadows = list.shadows,
                  .stillShadows = list.shadows && _shadowMap ? _shadowMap->stillVersion() : 0,
                  .size = size,
                  .background = background};
  _viewMoves = ViewMoves(pass, size);
  _drewMoving |= _viewMoves;
  _lastViews.insert_or_assign(pass.order, view);
  // What stood the same way in the frame before goes into the kept layer, if the view is the same as well.
  const bool steady = !_viewMoves && view == _lastView;
  // With one box, which is most often the whole frame, nothing is left out by reaching it.
  const bool apart = within.size() > 1;
  const PixelBox screen{{0, 0}, size};
  std::vector<Stance> stances;
  std::vector<Stance> keptStances;
  std::vector<Piece> kept;
  std::vector<Piece> drawn;
  for (const MeshDraw& draw : pass.meshes) {
    const DeviceMesh& mesh = _store.Get(draw.mesh);
    const Stance& stance = stances.emplace_back(mesh.id(), draw.transforms.front(), draw.material);
    if (steady && mesh.Has(Part::Base) && std::ranges::find(_lastStances, stance) != _lastStances.end()) {
      keptStances.push_back(stance);
      kept.push_back({&draw, Part::Base});
      if (mesh.Has(Part::Limbs)) drawn.push_back({&draw, Part::Limbs});
    } else {
      drawn.push_back({&draw, Part::Whole});
    }
    if ((apart || _viewMoves) && !drawn.empty() && drawn.back().draw == &draw) {
      drawn.back().box = ScreenBox(mesh, draw, pass.viewProjection, size);
      // While the view moves, what it has left or not yet reached would cost its vertices and show nothing.
      if (_viewMoves && drawn.back().box.Intersection(screen).IsEmpty()) drawn.pop_back();
    }
  }
  _lastView = view;
  _lastStances = std::move(stances);
  if (_viewMoves) {
    // Nearest first, so that what they hide fails the depth test before it is shaded. The picture is the same in any
    // order, but where two surfaces lie at one depth.
    std::vector<std::pair<float, Piece>> byDistance;
    byDistance.reserve(drawn.size());
    for (const Piece& piece : drawn) {
      byDistance.emplace_back(Distance(_store.Get(piece.draw->mesh), *piece.draw, pass.viewProjection), piece);
    }
    std::ranges::stable_sort(byDistance, {}, &std::pair<float, Piece>::first);
    std::ranges::transform(byDistance, drawn.begin(), &std::pair<float, Piece>::second);
  }

  const std::array<float, 4> clear{background.r, background.g, background.b, background.a};
  if (kept.empty()) {
    gl::Enter(framebuffer, size);
    for (const PixelBox& box : within) {
      gl::Scissor(box);
      glClearBufferfv(GL_COLOR, 0, clear.data());
      glClear(GL_DEPTH_BUFFER_BIT);
    }
  } else {
    if (!_kept || _kept->size != size) _kept.emplace(size);
    if (_kept->view != view || _kept->stances != keptStances) {
      _kept->view = view;
      _kept->stances = std::move(keptStances);
      // The layer is kept whole, whatever part of the frame changed.
      glDisable(GL_SCISSOR_TEST);
      gl::Enter(_kept->framebuffer, size);
      constexpr std::array<float, 4> kNothing{};
      glClearBufferfv(GL_COLOR, 0, clear.data());
      glClearBufferfv(GL_COLOR, 1, kNothing.data());
      glClearBufferfv(GL_COLOR, 2, kNothing.data());
      glClear(GL_DEPTH_BUFFER_BIT);
      DrawPieces(list, pass, atlas, kept, Kind::Kept, size, {});
    }
    gl::Enter(framebuffer, size);
    LayKept(list, pass, within);
  }
  DrawPieces(list, pass, atlas, drawn, _viewMoves ? Kind::Moving : Kind::Lit, size, within);
}

void MeshDrawer::LayKept(const DrawList& list, const DrawPass& pass, std::span<const PixelBox> within) {
  const Softness softness = list.shadows ? SoftnessFor(_kept->size, false) : Softness{};
  const gl::Program& program = ProgramFor({.kind = Kind::Laying, .shadowSamples = softness.samples});
  program.Use();
  if (softness.samples > 0) {
    SetLight(program, list, softness);
    program.Set("screenToWorld", glm::inverse(pass.viewProjection));
  }
  gl::Bind(gl::Unit::Layer, GL_TEXTURE_2D, _kept->colour);
  gl::Bind(gl::Unit::KeptSunlit, GL_TEXTURE_2D, _kept->sunlit);
  gl::Bind(gl::Unit::KeptFacing, GL_TEXTURE_2D, _kept->facing);
  gl::Bind(gl::Unit::KeptDepth, GL_TEXTURE_2D, _kept->depth);
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_ALWAYS);
  for (const PixelBox& box : within) {
    gl::Scissor(box);
    gl::DrawOverViewport();
  }
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
}

void MeshDrawer::DrawPieces(const DrawList& list, const DrawPass& pass, const AtlasTexture& atlas,
                            std::span<const Piece> pieces, Kind kind, glm::ivec2 size,
                            std::span<const PixelBox> within) {
  const Softness softness = list.shadows ? SoftnessFor(size, _viewMoves) : Softness{};
  // Each box in turn, with what reaches it; the scissor as it stands when there are none.
  const std::array<PixelBox, 1> asItStands{};
  const bool boxed = !within.empty();
  const std::span<const PixelBox> boxes = boxed ? within : std::span<const PixelBox>(asItStands);
  const bool apart = boxes.size() > 1;
  const auto reaches = [apart](const Piece& piece, const PixelBox& box) {
    return !apart || !piece.box.Intersection(box).IsEmpty();
  };
  std::size_t indices = 0;
  for (const PixelBox& box : boxes) {
    for (const Piece& piece : pieces) {
      if (reaches(piece, box)) indices += piece.draw->mesh->indices.size();
    }
  }
  std::size_t sent = 0;
  int handedOver = 0;
  const gl::Program* inUse = nullptr;
  for (const PixelBox& box : boxes) {
    if (boxed) gl::Scissor(box);
    for (const Piece& piece : pieces) {
      if (!reaches(piece, box)) continue;
      // A software rasteriser fills in only what has been flushed to it. Handing the meshes over in parts lets it draw
      // the first ones while the later ones are still being shaded, instead of one waiting on the other.
      if (indices > 0 && sent * kParts >= indices * (handedOver + 1)) {
        glFlush();
        ++handedOver;
      }
      const MeshDraw& draw = *piece.draw;
      sent += draw.mesh->indices.size();
      const gl::Program& program = ProgramFor({.kind = kind,
                                               .shadowSamples = softness.samples,
                                               .textured = static_cast<bool>(draw.material.texture),
                                               .jointed = draw.transforms.size() > 1});
      if (std::exchange(inUse, &program) != &program) {
        program.Use();
        program.Set("viewProjection", pass.viewProjection);
        SetLight(program, list, softness);
      }
      SetMaterial(program, draw.material, atlas);
      _store.Get(draw.mesh).Draw(piece.part, program, draw.transforms);
    }
  }
}

const gl::Program& MeshDrawer::ProgramFor(Variant variant) {
  if (const auto found = _programs.find(variant); found != _programs.end()) return found->second;
  const std::string defines =
      fmt::format("{}\n#define SHADOW_SAMPLES {}\n{}\n{}", variant.jointed ? shaders::kJointed : shaders::kRigid,
                  variant.shadowSamples, variant.textured ? "#define TEXTURED" : "",
                  variant.kind == Kind::Kept     ? "#define KEPT"
                  : variant.kind == Kind::Moving ? "#define ONE_MAP"
                                                 : "");
  const bool laying = variant.kind == Kind::Laying;
  const std::string fragment =
      fmt::format("{}\n{}", shaders::kShadowSampling, laying ? shaders::kKeptFragment : shaders::kMeshFragment);
  return _programs.try_emplace(variant, laying ? shaders::kLayerVertex : shaders::kMeshVertex, fragment, defines)
      .first->second;
}

}  // namespace platform
