#include "platform/gl/renderer.hpp"

#include <algorithm>
#include <deque>
#include <optional>

#include "engine/render/draw_list.hpp"
#include "platform/gl/flat_drawer.hpp"
#include "platform/gl/frame_marks.hpp"
#include "platform/gl/mesh_drawer.hpp"
#include "platform/gl/shaders.hpp"

namespace platform {
namespace {

using namespace engine;

constexpr Color kSideBars = Color::Hex(0x241936);

// `color` is premultiplied.
void Clear(Color color, GLbitfield buffers) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(buffers);
}

void Enter(GLuint framebuffer, const Viewport& viewport) {
  gl::Enter(framebuffer, {viewport.width, viewport.height}, {viewport.x, viewport.y});
}

// Where a pass with meshes is drawn, with depth, before it is laid over the frame. The meshes go into `drawn` and are
// smoothed from there into `resolved`, which shares the depth, so that the pass's pictures stay sharp on top of them. A
// pass that hides all before it is smoothed straight into the frame, through `onFrame`, which shares the depth too.
struct MeshLayer {
  MeshLayer(glm::ivec2 size, GLuint frame) : drawn(size, GL_RGBA8), resolved(size, GL_RGBA8) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    for (const GLuint framebuffer : {GLuint{drawn.framebuffer}, GLuint{resolved.framebuffer}, GLuint{onFrame}}) {
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frame, 0);
  }

  gl::Target drawn;
  gl::Target resolved;
  gl::Renderbuffer depth;
  gl::Framebuffer onFrame;
};

// What the meshes of a pass are drawn over.
Color LayerBackground(const DrawPass& pass) {
  return pass.background ? pass.background->WithAlpha(1) : Color{0, 0, 0, 0};
}

// A frame whose batches alone changed is drawn again in a few boxes; each draws all the passes again.
constexpr int kMostBoxes = 4;
// A frame with meshes is drawn again in more: each box lays what stood still and smooths only its own pixels, and a
// mesh is drawn only in the boxes it reaches, so the boxes cost little beyond their pixels.
constexpr int kMostMeshBoxes = 16;

}  // namespace

struct Renderer::State {
  // Into `frame`, which keeps what the frame before showed, and from there into the framebuffer: only what changed is
  // drawn again.
  void Draw(const DrawList& list, GLuint framebuffer, const Viewport& viewport) {
    if (viewport.width <= 0 || viewport.height <= 0) return;
    atlas.Prepare(list.cells());
    flats.Upload(list, atlas);
    meshes.ForgetUnusedMeshes();
    const glm::ivec2 size{viewport.width, viewport.height};
    const PixelBox whole{{0, 0}, size};
    const auto meshPasses =
        std::ranges::count_if(list.passes, [](const DrawPass& pass) { return !pass.meshes.empty(); });
    // With one pass of meshes, its shadows are cast first: what they show bounds where the shadows of what moves land.
    const auto firstMeshPass =
        std::ranges::find_if(list.passes, [](const DrawPass& pass) { return !pass.meshes.empty(); });
    const bool castFirst = list.shadows && meshPasses == 1;
    // The first frame at rest after the view moved is drawn whole: the frames drawn as it moved were lighter.
    const bool viewMoves = std::ranges::any_of(
        list.passes, [&](const DrawPass& pass) { return !pass.meshes.empty() && meshes.ViewMoves(pass, size); });
    const bool cameToRest = std::exchange(viewMoved, viewMoves) && !viewMoves;
    std::optional<CastShade> cast;
    if (castFirst) {
      meshes.CastShadows(list, *firstMeshPass, size);
      const bool keptHolds = meshes.Plan(list, *firstMeshPass, size, LayerBackground(*firstMeshPass));
      cast = CastShade{meshes.farthestLit(), meshes.baseStandsStill(), meshes.keptBases(),
                       keptHolds ? &meshes.sunlitTiles() : nullptr};
    }
    std::vector<ShadeColumn> movingColumns;
    std::size_t overMeshes = 0;
    std::vector<Mark> marks = FrameMarks(list, flats.vertices(), atlas, meshes.store(), size, floors,
                                         cast ? &*cast : nullptr, movingColumns, overMeshes);
    std::vector<PixelBox> boxes;
    // Within the boxes, where the meshes are smoothed again: what changed, and what is drawn over them.
    std::vector<PixelBox> smoothed;
    if (!frame || frame->size != size || atlas.pages() != atlasPages || std::ssize(layers) != meshPasses) {
      frame.emplace(size, GL_RGBA8);
      layers.clear();
      for (int i = 0; i < meshPasses; ++i) layers.emplace_back(size, frame->texture);
      boxes = {whole};
    } else if (cameToRest) {
      boxes = {whole};
    } else if (meshPasses > 0) {
      ChangedRegion changed = ChangedTilesAndWithin(lastMarks, marks, whole, kMostMeshBoxes, overMeshes);
      boxes = std::move(changed.tiles);
      smoothed = std::move(changed.within);
    } else {
      boxes = ChangedBoxes(lastMarks, marks, whole, kMostBoxes);
    }
    if (smoothed.empty()) smoothed = boxes;
    lastMarks = std::move(marks);
    atlasPages = atlas.pages();

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    // A pass with a background lays it opaque over every pixel of the boxes: what lies under it is not drawn.
    const auto hiding = std::ranges::find_if(list.passes.rbegin(), list.passes.rend(),
                                             [](const DrawPass& pass) { return pass.background.has_value(); });
    const DrawPass* firstShown = hiding == list.passes.rend() ? nullptr : &*hiding;
    for (const PixelBox& box : firstShown != nullptr ? std::span<const PixelBox>() : boxes) {
      gl::Enter(frame->framebuffer, size);
      gl::Scissor(box);
      Clear(kSideBars, GL_COLOR_BUFFER_BIT);
    }
    int layer = 0;
    for (const DrawPass& pass : boxes.empty() ? std::span<const DrawPass>() : list.passes) {
      // A pass of meshes that lies under is still drawn, for its layer to stay as its kept frames expect.
      if (pass.meshes.empty() && firstShown != nullptr && &pass < firstShown) continue;
      if (pass.meshes.empty()) {
        for (const PixelBox& box : boxes) {
          gl::Enter(frame->framebuffer, size);
          gl::Scissor(box);
          if (pass.background) Clear(pass.background->WithAlpha(1), GL_COLOR_BUFFER_BIT);
          flats.Draw(list, pass, {0, 0, size.x, size.y}, box);
        }
      } else {
        MeshLayer& into = layers[layer++];
        // Only the first pass with meshes can be told where the shadows of what moves fall.
        const bool first = &into == &layers.front();
        DrawLayer(list, pass, into, boxes, smoothed, first && cast ? &movingColumns : nullptr, first && castFirst);
        ShowLayer(pass, into, boxes);
      }
    }
    glDisable(GL_SCISSOR_TEST);
    Enter(framebuffer, viewport);
    Clear(kSideBars, GL_COLOR_BUFFER_BIT);
    gl::Copy(frame->framebuffer, framebuffer, size, GL_COLOR_BUFFER_BIT, {viewport.x, viewport.y});
    Enter(framebuffer, viewport);
  }

  // Outside `boxes` the layer keeps what it showed: the smoothing of a box reaches no further than the margin that
  // the marks leave around what changed, and what it reads beyond the box is the same as before. It is smoothed only
  // within `smoothed`, which covers what changed and all that is drawn over the layer in the boxes: elsewhere in them
  // the frame already shows what they would lay again, and what is drawn over it there draws nothing. What stood still
  // takes the shadows of what moves within `movingColumns` of the shadow map alone, when they are given. A pass that
  // is `planned` had its shadows cast and its kept layer planned before its marks were made.
  void DrawLayer(const DrawList& list, const DrawPass& pass, MeshLayer& layer, std::span<const PixelBox> boxes,
                 std::span<const PixelBox> smoothed, const std::vector<ShadeColumn>* movingColumns, bool planned) {
    const glm::ivec2 size = layer.resolved.size;
    const Viewport whole{0, 0, size.x, size.y};
    if (!planned) {
      if (list.shadows) meshes.CastShadows(list, pass, size);
      meshes.Plan(list, pass, size, LayerBackground(pass));
    }
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    meshes.Draw(list, pass, atlas, layer.drawn.framebuffer, size, LayerBackground(pass), boxes, movingColumns);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);

    gl::Enter(pass.background ? layer.onFrame : layer.resolved.framebuffer, size);
    gl::Bind(gl::Unit::Layer, GL_TEXTURE_2D, layer.drawn.texture);
    smoothProgram.Use();
    smoothProgram.Set("texel", 1.0f / Vec2(size));
    glDisable(GL_SCISSOR_TEST);
    smoothedBoxes.Draw(smoothed, size);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const PixelBox& box : boxes) flats.Draw(list, pass, whole, box);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
  }

  // A pass that hides all before it was drawn into the frame already. The boxes lie apart, so no pixel is laid twice.
  void ShowLayer(const DrawPass& pass, const MeshLayer& layer, std::span<const PixelBox> boxes) {
    gl::Enter(frame->framebuffer, layer.resolved.size);
    if (pass.background) return;
    gl::Bind(gl::Unit::Layer, GL_TEXTURE_2D, layer.resolved.texture);
    layerProgram.Use();
    for (const PixelBox& box : boxes) {
      gl::Scissor(box);
      gl::DrawOverViewport();
    }
  }

  AtlasTexture atlas;
  FlatDrawer flats;
  MeshDrawer meshes;
  gl::Program layerProgram{shaders::kLayerVertex, shaders::kLayerFragment};
  gl::Program smoothProgram{shaders::kBoxesVertex, shaders::kSmoothFragment};
  gl::Boxes smoothedBoxes;
  // One for each pass with meshes, in order.
  std::deque<MeshLayer> layers;
  // What the frame before showed, and the marks it left.
  std::optional<gl::Target> frame;
  std::vector<Mark> lastMarks;
  std::vector<ShadeFloor> floors;
  int atlasPages = -1;
  bool viewMoved = false;
  std::optional<gl::Target> offscreen;
};

Renderer::Renderer() : _state(std::make_unique<State>()) {}
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, const Viewport& viewport) {
  _state->meshes.StartFrame();
  _state->Draw(list, 0, viewport);
}

void Renderer::DrawOffscreen(const DrawList& list) {
  _state->meshes.StartFrame();
  const glm::ivec2 size = list.screenSize;
  auto& target = _state->offscreen;
  if (!target || target->size != size) target.emplace(size, GL_RGBA8);
  _state->Draw(list, target->framebuffer, {0, 0, size.x, size.y});
  glFinish();
}

bool Renderer::OwesStillFrame() const { return _state->meshes.drewMoving(); }

Bitmap Renderer::Capture(const DrawList& list) {
  DrawOffscreen(list);
  const glm::ivec2 size = _state->offscreen->size;
  Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(4UL * size.x * size.y)};
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  const auto row = [&bitmap](int y) { return bitmap.pixels.begin() + 4L * bitmap.width * y; };
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  return bitmap;
}

}  // namespace platform
