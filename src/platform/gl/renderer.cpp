#include "platform/gl/renderer.hpp"

#include <algorithm>
#include <optional>

#include "engine/render/draw_list.hpp"
#include "platform/gl/flat_drawer.hpp"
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

void Fill(const Viewport& viewport, Color color) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  Clear(color, GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

// Where a pass with meshes is drawn, with depth, before it is laid over the frame. The meshes go into `drawn` and are
// smoothed from there into `resolved`, which shares the depth, so that the pass's pictures stay sharp on top of them.
struct MeshLayer {
  explicit MeshLayer(glm::ivec2 size) : drawn(size, GL_RGBA8), resolved(size, GL_RGBA8) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    for (const GLuint framebuffer : {GLuint{drawn.framebuffer}, GLuint{resolved.framebuffer}}) {
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
  }

  gl::Target drawn;
  gl::Target resolved;
  gl::Renderbuffer depth;
};

}  // namespace

struct Renderer::State {
  void Draw(const DrawList& list, GLuint framebuffer, const Viewport& viewport) {
    if (viewport.width <= 0 || viewport.height <= 0) return;
    atlas.Prepare(list.cells());
    flats.Upload(list, atlas);
    meshes.ForgetUnusedMeshes();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    Enter(framebuffer, viewport);
    Clear(kSideBars, GL_COLOR_BUFFER_BIT);
    for (const DrawPass& pass : list.passes) {
      if (pass.meshes.empty()) {
        if (pass.background) Fill(viewport, pass.background->WithAlpha(1));
        flats.Draw(list, pass, viewport);
      } else {
        DrawLayer(list, pass, {viewport.width, viewport.height});
        ShowLayer(pass, framebuffer, viewport);
      }
    }
  }

  void DrawLayer(const DrawList& list, const DrawPass& pass, glm::ivec2 size) {
    if (!layer || layer->resolved.size != size) layer.emplace(size);
    const Viewport whole{0, 0, size.x, size.y};
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    if (list.shadows) meshes.CastShadows(list, pass);
    meshes.Draw(list, pass, atlas, layer->drawn.framebuffer, size,
                pass.background ? pass.background->WithAlpha(1) : Color{0, 0, 0, 0});
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);

    Enter(layer->resolved.framebuffer, whole);
    gl::Bind(gl::Unit::Layer, GL_TEXTURE_2D, layer->drawn.texture);
    smoothProgram.Use();
    smoothProgram.Set("texel", 1.0f / Vec2(size));
    gl::DrawOverViewport();

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    flats.Draw(list, pass, whole);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
  }

  void ShowLayer(const DrawPass& pass, GLuint framebuffer, const Viewport& viewport) {
    const gl::Target& resolved = layer->resolved;
    if (pass.background) {
      // It hides all that came before, and copying is much quicker than blending.
      gl::Copy(resolved.framebuffer, framebuffer, resolved.size, GL_COLOR_BUFFER_BIT, {viewport.x, viewport.y});
      Enter(framebuffer, viewport);
      return;
    }
    Enter(framebuffer, viewport);
    gl::Bind(gl::Unit::Layer, GL_TEXTURE_2D, resolved.texture);
    layerProgram.Use();
    gl::DrawOverViewport();
  }

  AtlasTexture atlas;
  FlatDrawer flats;
  MeshDrawer meshes;
  gl::Program layerProgram{shaders::kLayerVertex, shaders::kLayerFragment};
  gl::Program smoothProgram{shaders::kLayerVertex, shaders::kSmoothFragment};
  std::optional<MeshLayer> layer;
  std::optional<gl::Target> offscreen;
};

Renderer::Renderer() : _state(std::make_unique<State>()) {}
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, const Viewport& viewport) { _state->Draw(list, 0, viewport); }

void Renderer::DrawOffscreen(const DrawList& list) {
  const glm::ivec2 size = list.screenSize;
  auto& target = _state->offscreen;
  if (!target || target->size != size) target.emplace(size, GL_RGBA8);
  _state->Draw(list, target->framebuffer, {0, 0, size.x, size.y});
  glFinish();
}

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
