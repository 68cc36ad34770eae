#include "platform/gl/renderer.hpp"

#include <algorithm>
#include <optional>

#include "engine/render/draw_list.hpp"
#include "engine/scene/errors.hpp"
#include "platform/gl/mesh_drawer.hpp"
#include "platform/gl/shaders.hpp"

namespace platform {
namespace {

using namespace engine;

constexpr Color kSideBars = Color::Hex(0x241936);
constexpr GLsizei kSamples = 4;

void Clear(Color color, GLbitfield buffers) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(buffers);
}

// Holds the atlas pages, and fills each cell when it is first drawn.
class AtlasTexture {
 public:
  AtlasTexture() {
    gl::Bind(gl::Unit::Atlas, GL_TEXTURE_2D_ARRAY, _texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, atlas::kLevels, GL_RGBA8, atlas::kPageSize, atlas::kPageSize,
                   atlas::PageCount());
    gl::SetFilters(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
  }

  void Prepare(const DrawList& list) {
    gl::Bind(gl::Unit::Atlas, GL_TEXTURE_2D_ARRAY, _texture);
    for (const AtlasCell* cell : list.cells()) {
      if (cell->id >= std::ssize(_filled)) _filled.resize(cell->id + 1);
      if (_filled[cell->id]) continue;
      _filled[cell->id] = true;
      Guarded([cell] { Fill(*cell); });
    }
  }

 private:
  static void Fill(const AtlasCell& cell) {
    glm::ivec2 corner = cell.corner - atlas::kMargin;
    GLint level = 0;
    for (const Bitmap& bitmap : atlas::PaintLevels(cell)) {
      glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level++, corner.x, corner.y, cell.page, bitmap.width, bitmap.height, 1,
                      GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
      corner /= 2;
    }
  }

  gl::Texture _texture;
  std::vector<bool> _filled;
};

// Where a pass with meshes is drawn, with depth and smooth edges, before it is laid over the frame.
struct MeshLayer {
  explicit MeshLayer(glm::ivec2 size) : resolved(size, GL_RGBA8, gl::Unit::Layer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    Attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  }

  void Attach(GLuint buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, resolved.size.x, resolved.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  }

  void Resolve() const {
    const glm::ivec2 size = resolved.size;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }

  gl::Target resolved;
  gl::Renderbuffer color;
  gl::Renderbuffer depth;
  gl::Framebuffer framebuffer;
};

}  // namespace

struct Renderer::State {
  State() {
    flatGeometry.AddAttribute(3, GL_FLOAT, offsetof(DrawVertex, position));
    flatGeometry.AddAttribute(3, GL_FLOAT, offsetof(DrawVertex, uv));
    flatGeometry.AddAttribute(2, GL_FLOAT, offsetof(DrawVertex, edge));
    flatGeometry.AddAttribute(4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
  }

  void Draw(const DrawList& list, GLuint framebuffer, const Viewport& viewport) {
    if (viewport.width <= 0 || viewport.height <= 0) return;
    if (!list.cells().empty()) {
      if (!atlas) atlas.emplace();
      atlas->Prepare(list);
    }
    meshes.ForgetUnusedMeshes();
    flatGeometry.Upload(list.vertices, list.indices, GL_STREAM_DRAW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Enter(framebuffer, viewport);
    Clear(kSideBars, GL_COLOR_BUFFER_BIT);
    for (const DrawPass& pass : list.passes) {
      if (pass.meshes.empty()) {
        DrawBackground(pass, viewport);
        DrawBatches(list, pass, viewport);
      } else {
        DrawMeshLayer(list, pass, {viewport.width, viewport.height});
        Enter(framebuffer, viewport);
        layerProgram.Use();
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
      }
    }
  }

  static void Enter(GLuint framebuffer, const Viewport& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_BLEND);
  }

  static void DrawBackground(const DrawPass& pass, const Viewport& viewport) {
    if (!pass.background) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    Clear(pass.background->WithAlpha(1), GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }

  void DrawBatches(const DrawList& list, const DrawPass& pass, const Viewport& viewport) const {
    const Vec2 origin(viewport.x, viewport.y);
    const Vec2 scale = Vec2(viewport.width, viewport.height) / list.screenSize;
    for (const DrawBatch& batch : pass.batches) {
      const auto& shape = batch.clip.shape;
      const gl::Program& program = shape ? shapedProgram : flatProgram;
      program.Use();
      program.Set("viewProjection", pass.viewProjection);
      if (shape) {
        const Vec2 half = shape->box.size() * scale / 2.0f;
        const float radius = std::min({shape->radius * scale.x, half.x, half.y});
        program.Set("shapeCentreAndHalf", Vec4(origin + shape->box.centre() * scale, half));
        program.Set("shapeRadiusAndSign", Vec3(radius, shape->inverted ? -1 : 1, 0));
      }
      if (batch.clip.bounds) {
        const Box2 bounds = batch.clip.bounds->Intersection({Vec2(0), list.screenSize});
        if (bounds.IsEmpty()) continue;
        const glm::ivec2 low = glm::round(origin + bounds.min * scale);
        const glm::ivec2 high = glm::round(origin + bounds.max * scale);
        glEnable(GL_SCISSOR_TEST);
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
      }
      flatGeometry.Draw(batch.firstIndex, batch.indexCount);
      glDisable(GL_SCISSOR_TEST);
    }
  }

  void DrawMeshLayer(const DrawList& list, const DrawPass& pass, glm::ivec2 size) {
    if (!layer || layer->resolved.size != size) layer.emplace(size);
    const Viewport whole{0, 0, size.x, size.y};
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    if (list.shadows) meshes.DrawShadowMap(list, pass);
    Enter(layer->framebuffer, whole);
    Clear(pass.background.value_or(kClear), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    meshes.Draw(list, pass);
    glDisable(GL_CULL_FACE);

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawBatches(list, pass, whole);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    layer->Resolve();
    gl::Bind(gl::Unit::Layer, GL_TEXTURE_2D, layer->resolved.texture);
  }

  gl::Program flatProgram{shaders::kFlatVertex, shaders::kFlatFragment};
  gl::Program shapedProgram{shaders::kFlatVertex, shaders::kFlatFragment, "#define SHAPED"};
  gl::Program layerProgram{shaders::kLayerVertex, shaders::kLayerFragment};
  gl::Geometry flatGeometry{sizeof(DrawVertex)};
  MeshDrawer meshes;
  std::optional<AtlasTexture> atlas;
  std::optional<MeshLayer> layer;
  std::optional<gl::Target> offscreen;
};

Renderer::Renderer() : _state(std::make_unique<State>()) {}
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, const Viewport& viewport) { _state->Draw(list, 0, viewport); }

void Renderer::DrawOffscreen(const DrawList& list) {
  const glm::ivec2 size = list.screenSize;
  auto& target = _state->offscreen;
  if (!target || target->size != size) target.emplace(size, GL_RGBA8, gl::Unit::Layer);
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
