#include "platform/gl/mesh_drawer.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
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

MeshDrawer::MeshDrawer()
    : _sunlitProgram(shaders::kLayerVertex, shaders::kSunlitTilesFragment,
                     fmt::format("#define SIDE {}", SunlitTiles::kSide)) {}

MeshDrawer::KeptLayer::KeptLayer(glm::ivec2 pixels) : size(pixels) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  for (const auto& [unit, texture, format, attachment] :
       {std::tuple(gl::Unit::Layer, &colour, GL_RGBA8, GL_COLOR_ATTACHMENT0),
        {gl::Unit::KeptSunlit, &sunlit, GL_RGBA8, GL_COLOR_ATTACHMENT1},
        {gl::Unit::KeptPlace, &place, GL_RGBA16UI, GL_COLOR_ATTACHMENT2},
        {gl::Unit::Layer, &depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT}}) {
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
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  _shadowMap->Draw(list, pass, _store, ViewMoves(pass, size));
}

bool MeshDrawer::ViewMoves(const DrawPass& pass, glm::ivec2 size) const {
  // A pass's first frame, or the first at a new size, is drawn as a still one would be.
  const auto last = _lastViews.find(pass.order);
  return last != _lastViews.end() && last->second.size == size && last->second.viewProjection != pass.viewProjection;
}

bool MeshDrawer::Plan(const DrawList& list, const DrawPass& pass, glm::ivec2 size, Color background) {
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
  const PixelBox screen{{0, 0}, size};
  std::vector<Stance> stances;
  _plan = {.view = view, .keptStances = {}, .kept = {}, .drawn = {}, .keptBases = {}};
  _plan.keptBases.assign(pass.meshes.size(), 0);
  for (const MeshDraw& draw : pass.meshes) {
    const DeviceMesh& mesh = _store.Get(draw.mesh);
    const Stance& stance = stances.emplace_back(mesh.id(), draw.transforms.front(), draw.material);
    if (steady && mesh.Has(Part::Base) && std::ranges::find(_lastStances, stance) != _lastStances.end()) {
      _plan.keptBases[&draw - pass.meshes.data()] = 1;
      _plan.keptStances.push_back(stance);
      _plan.kept.push_back({&draw, Part::Base});
      if (mesh.Has(Part::Limbs)) _plan.drawn.push_back({&draw, Part::Limbs});
    } else {
      _plan.drawn.push_back({&draw, Part::Whole});
    }
    if (_viewMoves && !_plan.drawn.empty() && _plan.drawn.back().draw == &draw) {
      _plan.drawn.back().box = ScreenBox(mesh, draw, pass.viewProjection, size);
      // While the view moves, what it has left or not yet reached would cost its vertices and show nothing.
      if (_plan.drawn.back().box.Intersection(screen).IsEmpty()) _plan.drawn.pop_back();
    }
  }
  _lastView = view;
  _lastStances = std::move(stances);
  if (_viewMoves) {
    // Nearest first, so that what they hide fails the depth test before it is shaded. The picture is the same in any
    // order, but where two surfaces lie at one depth.
    std::vector<std::pair<float, Piece>> byDistance;
    byDistance.reserve(_plan.drawn.size());
    for (const Piece& piece : _plan.drawn) {
      byDistance.emplace_back(Distance(_store.Get(piece.draw->mesh), *piece.draw, pass.viewProjection), piece);
    }
    std::ranges::stable_sort(byDistance, {}, &std::pair<float, Piece>::first);
    std::ranges::transform(byDistance, _plan.drawn.begin(), &std::pair<float, Piece>::second);
  }
  return !_plan.kept.empty() && _kept && _kept->size == size && _kept->view == view &&
         _kept->stances == _plan.keptStances;
}

void MeshDrawer::Draw(const DrawList& list, const DrawPass& pass, const AtlasTexture& atlas, GLuint framebuffer,
                      glm::ivec2 size, Color background, std::span<const PixelBox> within,
                      const std::vector<ShadeColumn>* movingColumns) {
  // With one box, which is most often the whole frame, nothing is left out by reaching it.
  if (within.size() > 1) {
    for (Piece& piece : _plan.drawn)
      piece.box = ScreenBox(_store.Get(piece.draw->mesh), *piece.draw, pass.viewProjection, size);
  }
  const std::array<float, 4> clear{background.r, background.g, background.b, background.a};
  if (_plan.kept.empty()) {
    gl::Enter(framebuffer, size);
    for (const PixelBox& box : within) {
      gl::Scissor(box);
      glClearBufferfv(GL_COLOR, 0, clear.data());
      glClear(GL_DEPTH_BUFFER_BIT);
    }
  } else {
    if (!_kept || _kept->size != size) _kept.emplace(size);
    if (_kept->view != _plan.view || _kept->stances != _plan.keptStances) {
      _kept->view = _plan.view;
      _kept->stances = std::move(_plan.keptStances);
      // The layer is kept whole, whatever part of the frame changed.
      glDisable(GL_SCISSOR_TEST);
      gl::Enter(_kept->framebuffer, size);
      constexpr std::array<float, 4> kNothing{};
      constexpr std::array<GLuint, 4> kNowhere{};
      glClearBufferfv(GL_COLOR, 0, clear.data());
      glClearBufferfv(GL_COLOR, 1, kNothing.data());
      glClearBufferuiv(GL_COLOR, 2, kNowhere.data());
      // Its stencil marks every pixel as the kept layer's, for the copies of it to carry.
      glClearBufferfi(GL_DEPTH_STENCIL, 0, 1, 1);
      DrawPieces(list, pass, atlas, _plan.kept, Kind::Kept, size, {});
      FindSunlitTiles(list, pass);
    }
    // What the kept layer lays is marked in the stencil, and what is drawn over it unmarked: the shadows of what moves
    // are then laid only on what of the kept layer shows.
    LayKept(framebuffer, within);
    gl::Enter(framebuffer, size);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawPieces(list, pass, atlas, _plan.drawn, Kind::Lit, size, within);
    if (list.shadows) {
      // Only where the shadows of what moves can reach what the sun lights of the kept layer.
      std::vector<PixelBox> shaded;
      if (movingColumns == nullptr || !_sunlit.Fit(size, pass.viewProjection, ShadowMap::Projection(list))) {
        shaded.assign(within.begin(), within.end());
      } else {
        shaded = JoinedBoxes(ShadedTiles(_sunlit, *movingColumns, within));
      }
      glStencilFunc(GL_EQUAL, 1, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      ShadeKept(list, shaded);
    }
    glDisable(GL_STENCIL_TEST);
    return;
  }
  DrawPieces(list, pass, atlas, _plan.drawn, _viewMoves ? Kind::Moving : Kind::Lit, size, within);
}

void MeshDrawer::UseOnKeptLayer(const gl::Program& program, const DrawList& list) const {
  program.Use();
  SetLight(program, list, SoftnessFor(_kept->size, false));
  gl::Bind(gl::Unit::KeptSunlit, GL_TEXTURE_2D, _kept->sunlit);
  gl::Bind(gl::Unit::KeptPlace, GL_TEXTURE_2D, _kept->place);
}

void MeshDrawer::FindSunlitTiles(const DrawList& list, const DrawPass& pass) {
  _sunlit = {};
  if (!list.shadows) return;
  const glm::ivec2 count = (_kept->size + SunlitTiles::kSide - 1) / SunlitTiles::kSide;
  if (!_tiles || _tiles->count != count) _tiles.emplace(count);
  UseOnKeptLayer(_sunlitProgram, list);
  const bool culled = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
  const bool tested = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  gl::Enter(_tiles->framebuffer, count);
  gl::DrawOverViewport();
  const std::size_t tiles = static_cast<std::size_t>(count.x) * count.y;
  std::array<std::vector<std::uint8_t>, 3> bytes;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i].resize(4 * tiles);
    glReadBuffer(GL_COLOR_ATTACHMENT0 + static_cast<GLenum>(i));
    glReadPixels(0, 0, count.x, count.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes[i].data());
  }
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  if (culled) glEnable(GL_CULL_FACE);
  if (tested) glEnable(GL_DEPTH_TEST);
  const auto at = [&bytes](std::size_t which, std::size_t tile, int pair) {
    const std::uint8_t* word = &bytes[which][4 * tile + 2 * pair];
    return static_cast<float>(word[0] << 8 | word[1]) / 65535.0f;
  };
  _sunlit.count = count;
  _sunlit.screen = _kept->size;
  _sunlit.viewProjection = pass.viewProjection;
  _sunlit.toShadow = ShadowMap::Projection(list);
  _sunlit.low.resize(tiles);
  _sunlit.high.resize(tiles);
  for (std::size_t tile = 0; tile < tiles; ++tile) {
    _sunlit.low[tile] = {at(0, tile, 0), at(0, tile, 1), 0};
    _sunlit.high[tile] = {at(1, tile, 0), at(1, tile, 1), at(2, tile, 0)};
  }
}

MeshDrawer::TileTargets::TileTargets(glm::ivec2 tiles) : count(tiles) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  for (std::size_t i = 0; i < textures.size(); ++i) {
    gl::Bind(gl::Unit::Layer, GL_TEXTURE_2D, textures[i]);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, count.x, count.y);
    gl::SetFilters(GL_TEXTURE_2D, GL_NEAREST, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + static_cast<GLenum>(i), GL_TEXTURE_2D, textures[i],
                           0);
  }
  constexpr std::array<GLenum, 3> kBuffers{GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1, GL_COLOR_ATTACHMENT2};
  glDrawBuffers(kBuffers.size(), kBuffers.data());
}

void MeshDrawer::LayKept(GLuint framebuffer, std::span<const PixelBox> within) {
  // Copied as they stand, which a software rasteriser does by copying memory; a scissor would keep it from that.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _kept->framebuffer);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  for (const PixelBox& box : within) {
    glBlitFramebuffer(box.low.x, box.low.y, box.high.x, box.high.y, box.low.x, box.low.y, box.high.x, box.high.y,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
  }
}

void MeshDrawer::ShadeKept(const DrawList& list, std::span<const PixelBox> within) {
  if (within.empty()) return;
  UseOnKeptLayer(ProgramFor({.kind = Kind::Shading, .shadowSamples = SoftnessFor(_kept->size, false).samples}), list);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
  glBlendFunc(GL_ONE, GL_ONE);
  glDisable(GL_SCISSOR_TEST);
  _boxes.Draw(within, _kept->size);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
}

void MeshDrawer::DrawPieces(const DrawList& list, const DrawPass& pass, const AtlasTexture& atlas,
                            std::span<const Piece> pieces, Kind kind, glm::ivec2 size,
                            std::span<const PixelBox> within) {
  const Softness softness = list.shadows ? SoftnessFor(size, _viewMoves) : Softness{};
  // Each piece once, scissored to where it reaches the boxes; the scissor as it stands when there are none. Between the
  // boxes the layer shows what the frame before did, and a piece that reaches there is one that did not change, so
  // drawing it there again changes nothing: its vertices are not worked through again for every box it reaches.
  std::vector<std::pair<const Piece*, PixelBox>> reaching;
  reaching.reserve(pieces.size());
  std::size_t indices = 0;
  for (const Piece& piece : pieces) {
    PixelBox scissor;
    if (within.size() > 1) {
      for (const PixelBox& box : within) scissor = scissor.Union(piece.box.Intersection(box));
      if (scissor.IsEmpty()) continue;
    } else if (!within.empty()) {
      scissor = within.front();
    }
    reaching.emplace_back(&piece, scissor);
    indices += piece.draw->mesh->indices.size();
  }
  std::size_t sent = 0;
  int handedOver = 0;
  const gl::Program* inUse = nullptr;
  for (const auto& [piece, scissor] : reaching) {
    // A software rasteriser fills in only what has been flushed to it. Handing the meshes over in parts lets it draw
    // the first ones while the later ones are still being shaded, instead of one waiting on the other.
    if (indices > 0 && sent * kParts >= indices * (handedOver + 1)) {
      glFlush();
      ++handedOver;
    }
    if (!within.empty()) gl::Scissor(scissor);
    const MeshDraw& draw = *piece->draw;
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
    _store.Get(draw.mesh).Draw(piece->part, program, draw.transforms);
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
  const bool laying = variant.kind == Kind::Shading;
  const std::string fragment =
      fmt::format("{}\n{}", shaders::kShadowSampling, laying ? shaders::kKeptFragment : shaders::kMeshFragment);
  return _programs.try_emplace(variant, laying ? shaders::kBoxesVertex : shaders::kMeshVertex, fragment, defines)
      .first->second;
}

}  // namespace platform
