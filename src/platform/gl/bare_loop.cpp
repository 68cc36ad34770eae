/*
 * Draws a fixed workload into an offscreen target: a grid of lit triangles, then several blended
 * layers over the whole viewport. State builds the geometry, the texture and the programs once,
 * and each DrawFrame repeats the same commands and waits for them to finish. The GL context must
 * be current for construction as well as for drawing.
 */
#include "platform/gl/bare_loop.hpp"

#include <array>
#include <vector>

#include "platform/gl/gl_objects.hpp"
#include "platform/gl/shaders.hpp"

namespace platform {
namespace {

// Positions are already in clip space, so no matrix is applied. Light adds to a base of 0.3, so
// red reaches at most 1.0, green 0.9 and blue 0.8.
constexpr std::string_view kLitVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
out vec3 vColor;
void main() {
  gl_Position = vec4(position, 1.0);
  vColor = vec3(0.3) + vec3(0.7, 0.6, 0.5) * max(dot(normalize(normal), normalize(vec3(0.3, 0.8, 0.5))), 0.0);
})";

constexpr std::string_view kLitFragment = R"(
in vec3 vColor;
out vec4 pixel;
void main() { pixel = vec4(vColor, 1.0); })";

// Halves alpha along with the colour, so even an opaque texel lets half of what lies below show
// through.
constexpr std::string_view kPassFragment = R"(
uniform sampler2D layer;
in vec2 vUv;
out vec4 pixel;
void main() { pixel = texture(layer, vUv) * 0.5; })";

struct Vertex {
  engine::Vec3 position;
  engine::Vec3 normal;
};

constexpr int kTextureSide = 256;

}  // namespace

struct BareLoop::State {
  explicit State(glm::ivec2 pixels) : size(pixels), target(pixels, GL_RGBA8) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    // Given the same size as the colour target, so that depth covers every pixel drawn.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);

    // A grid of triangles some ten pixels across, tilted each its own way, at depths that interleave.
    constexpr int kColumns = 40;
    constexpr int kRows = kTriangles / kColumns;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int i = 0; i < kTriangles; ++i) {
      // Triangle 85 goes to column 5 of row 2.
      const int column = i % kColumns;
      const int row = i / kColumns;
      const engine::Vec2 cell(static_cast<float>(column), static_cast<float>(row));
      const engine::Vec2 rows(kColumns, kRows);
      // Maps the cell's middle to the range -1 to 1. Column 0 of 40 has its centre at -0.975 and a
      // half width of 0.025, so it spans -1 to -0.95.
      const engine::Vec2 centre = (cell + 0.5f) / rows * 2.0f - 1.0f;
      const engine::Vec2 half = 1.0f / rows;
      // Cycles through seven depths from -0.5 to about 0.36, all within the clip range.
      const float z = static_cast<float>(i % 7) / 7 - 0.5f;
      // The z of 1 keeps the vector from having zero length, which couldn't be normalised.
      const engine::Vec3 normal = glm::normalize(engine::Vec3(std::sin(i * 0.7f), std::cos(i * 1.3f), 1));
      // No vertices are shared, so each triangle adds three of them and three indices, the count
      // Draw relies on.
      const auto first = static_cast<std::uint32_t>(vertices.size());
      vertices.push_back({{centre.x - half.x, centre.y - half.y, z}, normal});
      vertices.push_back({{centre.x + half.x, centre.y - half.y, z}, normal});
      vertices.push_back({{centre.x, centre.y + half.y, z}, normal});
      indices.insert(indices.end(), {first, first + 1, first + 2});
    }
    geometry.AddAttribute(3, GL_FLOAT, offsetof(Vertex, position));
    geometry.AddAttribute(3, GL_FLOAT, offsetof(Vertex, normal));
    geometry.Upload(vertices, indices, GL_STATIC_DRAW);

    std::vector<std::uint8_t> texels(4UL * kTextureSide * kTextureSide);
    // A repeatable pattern of values from 0 to 250. A row of 1024 bytes isn't a multiple of 251,
    // so the next row starts elsewhere in the pattern, at 238 after 0.
    for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<std::uint8_t>(i * 37 % 251);
    gl::Bind(gl::Unit::Layer, GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // Only level 0 is uploaded, and the default minifying filter would need mipmaps for the
    // texture to be complete.
    gl::SetFilters(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR);
  }

  void Draw() {
    gl::Enter(target.framebuffer, size);
    glClearColor(0.2f, 0.1f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The triangles are opaque and replace what is there; the depth test decides which one is
    // seen.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    lit.Use();
    geometry.Draw(0, kTriangles * 3);
    // The layers must cover every pixel, whatever depth the triangles left behind.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::Bind(gl::Unit::Layer, GL_TEXTURE_2D, texture);
    pass.Use();
    for (int i = 0; i < kPasses; ++i) gl::DrawOverViewport();
    // Blocks until the commands have completed, so the time a caller measures around DrawFrame
    // includes the rendering.
    glFinish();
  }

  glm::ivec2 size;
  gl::Target target;
  gl::Renderbuffer depth;
  gl::Texture texture;
  gl::Geometry geometry{sizeof(Vertex)};
  gl::Program lit{kLitVertex, kLitFragment};
  gl::Program pass{shaders::kLayerVertex, kPassFragment};
};

BareLoop::BareLoop(glm::ivec2 size) : _state(std::make_unique<State>(size)) {}
// Defined here because deleting the State needs its complete type.
BareLoop::~BareLoop() = default;

void BareLoop::DrawFrame() { _state->Draw(); }

}  // namespace platform
