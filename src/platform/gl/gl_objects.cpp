/*
 * Compiles and links the shader programs and issues the GL calls that the passes share: binding,
 * uploading, drawing, clipping and copying. Nearly all of it works through GL's current state, so
 * each call builds on what an earlier one left bound or switched on. A vertex layout is recorded
 * once in a vertex array, and later draws bind that array alone.
 */
#include "platform/gl/gl_objects.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fmt/format.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::gl {
namespace {

// GLSL ES wants the version line first, so nothing may come before it, not even a line break; the
// defines follow after. Array, shadow and unsigned samplers have no default precision and would
// not compile without one.
constexpr std::string_view kPreamble = R"(#version 300 es
precision highp float;
precision mediump sampler2DArray;
precision highp sampler2D;
precision highp sampler2DShadow;
precision highp usampler2D;
)";

// Deleting the shader once it is attached only marks it: GL frees it when the program lets go of
// it.
void Attach(GLuint program, GLenum kind, std::string_view defines, std::string_view body) {
  const std::string source = fmt::format("{}{}\n{}", kPreamble, defines, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
}

}  // namespace

// The unit stays active, so texture calls that follow act on this texture.
void Bind(Unit unit, GLenum target, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(target, texture);
}

void SetFilters(GLenum target, GLint minify, GLint magnify) {
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines) {
  Attach(_name, GL_VERTEX_SHADER, defines, vertex);
  Attach(_name, GL_FRAGMENT_SHADER, defines, fragment);
  glLinkProgram(_name);
  GLint linked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("A shader program does not link");
  // Uniforms are written to the program in use. A sampler name that this program lacks is found at
  // -1, which GL ignores.
  Use();
  glUniform1i(Find("atlas"), static_cast<GLint>(Unit::Atlas));
  glUniform1i(Find("shadowMap"), static_cast<GLint>(Unit::Shadow));
  glUniform1i(Find("movingShadowMap"), static_cast<GLint>(Unit::MovingShadow));
  glUniform1i(Find("layer"), static_cast<GLint>(Unit::Layer));
  glUniform1i(Find("keptSunlit"), static_cast<GLint>(Unit::KeptSunlit));
  glUniform1i(Find("keptPlace"), static_cast<GLint>(Unit::KeptPlace));
}

// The index buffer's binding is recorded in the vertex array, so the array has to be bound first.
void Geometry::Bind() const {
  glBindVertexArray(_array);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
}

void Geometry::AddAttribute(GLint count, GLenum type, std::size_t offset) {
  Bind();
  glEnableVertexAttribArray(_attributes);
  // Whatever is not float is normalised: an unsigned byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(_attributes++, count, type, type != GL_FLOAT, _stride, reinterpret_cast<const void*>(offset));
}

void Geometry::Draw(int firstIndex, int indexCount) const {
  glBindVertexArray(_array);
  // GL takes the start in bytes: index 6 of 16 bits lies at byte 12.
  glDrawElements(GL_TRIANGLES, indexCount, _indexSize == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * _indexSize));
}

void Scissor(const PixelBox& box) {
  glEnable(GL_SCISSOR_TEST);
  // A negative extent is an error in GL and would leave the former scissor standing, so an
  // inverted box becomes an empty one.
  glScissor(box.low.x, box.low.y, std::max(box.high.x - box.low.x, 0), std::max(box.high.y - box.low.y, 0));
}

void Enter(GLuint framebuffer, glm::ivec2 size, glm::ivec2 corner) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(corner.x, corner.y, size.x, size.y);
}

void DrawOverViewport() {
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

Boxes::Boxes() { _geometry.AddAttribute(2, GL_FLOAT, 0); }

void Boxes::Draw(std::span<const PixelBox> boxes, glm::ivec2 size) {
  if (boxes.empty()) return;
  std::vector<engine::Vec2> corners;
  std::vector<std::uint32_t> indices;
  corners.reserve(4 * boxes.size());
  indices.reserve(6 * boxes.size());
  // Pixels 0 to `size` become -1 to 1: at a width of 800, pixel 200 lands at -0.5.
  const engine::Vec2 scale = 2.0f / engine::Vec2(size);
  for (const PixelBox& box : boxes) {
    const engine::Vec2 low = engine::Vec2(box.low) * scale - 1.0f;
    const engine::Vec2 high = engine::Vec2(box.high) * scale - 1.0f;
    const auto first = static_cast<std::uint32_t>(corners.size());
    corners.insert(corners.end(), {low, {high.x, low.y}, high, {low.x, high.y}});
    // The second box has corners 4 to 7 and the triangles 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  _geometry.Upload(corners, indices, GL_STREAM_DRAW);
  _geometry.Draw(0, static_cast<int>(indices.size()));
}

void Copy(GLuint from, GLuint to, glm::ivec2 size, GLbitfield buffers, glm::ivec2 at) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // Depth and stencil can only be copied with GL_NEAREST. A scissor left on clips the copy.
  glBlitFramebuffer(0, 0, size.x, size.y, at.x, at.y, at.x + size.x, at.y + size.y, buffers, GL_NEAREST);
}

Target::Target(glm::ivec2 pixels, GLenum format) : size(pixels) {
  Bind(Unit::Layer, GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  SetFilters(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // Any format but GL_RGBA8 is attached as depth.
  glFramebufferTexture2D(GL_FRAMEBUFFER, format == GL_RGBA8 ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D,
                         texture, 0);
}

}  // namespace platform::gl
