// Owners of OpenGL objects, and the few kinds that the renderer builds from them.
#pragma once

#include <GLES3/gl3.h>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"
#include "platform/gl/damage.hpp"

namespace platform::gl {

template <void (*kCreate)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class Owned {
 public:
  Owned() { kCreate(1, &_name); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() { kDelete(1, &_name); }
  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using Buffer = Owned<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Owned<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Owned<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Owned<glGenTextures, glDeleteTextures>;
using VertexArray = Owned<glGenVertexArrays, glDeleteVertexArrays>;

// Each sampler of the shaders has a texture unit to itself.
enum class Unit { Atlas, Shadow, MovingShadow, Layer, KeptSunlit, KeptPlace };
void Bind(Unit unit, GLenum target, GLuint texture);
// For the bound texture; it is also clamped to its edges.
void SetFilters(GLenum target, GLint minify, GLint magnify);

class Program {
 public:
  // `defines` goes in front of both sources.
  Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(_name); }

  void Use() const { glUseProgram(_name); }
  // For the program in use.
  void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
  void Set(const char* name, engine::Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
  void Set(const char* name, engine::Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
  void Set(const char* name, engine::Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
  void Set(const char* name, engine::Color value) const { glUniform3f(Find(name), value.r, value.g, value.b); }
  void Set(const char* name, std::span<const engine::Mat4> values) const {
    glUniformMatrix4fv(Find(name), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
  }
  void Set(const char* name, const engine::Mat4& value) const {
    glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x);
  }

 private:
  GLint Find(const char* name) const { return glGetUniformLocation(_name, name); }

  GLuint _name = glCreateProgram();
};

// Indexed triangles. Attributes take their locations in the order they are added.
class Geometry {
 public:
  explicit Geometry(GLsizei stride) : _stride(stride) {}
  void AddAttribute(GLint count, GLenum type, std::size_t offset);

  // The indices are of 16 or 32 bits.
  template <class Vertices, class Indices>
  void Upload(const Vertices& vertices, const Indices& indices, GLenum usage) {
    using Index = typename Indices::value_type;
    static_assert(sizeof(Index) == 2 || sizeof(Index) == 4);
    Bind();
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * _stride, vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(Index), indices.data(), usage);
    _indexSize = sizeof(Index);
  }
  void Draw(int firstIndex, int indexCount) const;

 private:
  void Bind() const;

  VertexArray _array;
  Buffer _vertices;
  Buffer _indices;
  GLsizei _stride;
  GLuint _attributes = 0;
  std::size_t _indexSize = sizeof(GLuint);
};

// Turns the scissor test on, for `box` alone.
void Scissor(const PixelBox& box);

// Binds `framebuffer` for drawing into the box from `corner` of `size` pixels.
void Enter(GLuint framebuffer, glm::ivec2 size, glm::ivec2 corner = {0, 0});
// One triangle over the whole viewport, for a program whose vertex shader is `shaders::kLayerVertex`.
void DrawOverViewport();

// Boxes of pixels, drawn as two triangles each in one call.
class Boxes {
 public:
  Boxes();
  // Within a viewport `size` pixels across, for a program whose vertex shader is `shaders::kBoxesVertex`.
  void Draw(std::span<const PixelBox> boxes, glm::ivec2 size);

 private:
  Geometry _geometry{sizeof(engine::Vec2)};
};

// Between framebuffers, with the bottom left corner going to `at`. Both stay bound.
void Copy(GLuint from, GLuint to, glm::ivec2 size, GLbitfield buffers, glm::ivec2 at = {0, 0});

// A texture to draw into, of colour or depth. A new one is left bound to `Unit::Layer`.
struct Target {
  Target(glm::ivec2 pixels, GLenum format);

  glm::ivec2 size;
  Texture texture;
  Framebuffer framebuffer;
};

}  // namespace platform::gl
