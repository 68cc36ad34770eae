// A baked picture, asked for by name: "ui/coin" is content/art/ui/coin.svg or an entry of that folder.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/math.hpp"

namespace engine {

struct AtlasCell;

struct PictureInfo {
  std::string name;
  const AtlasCell* cell = nullptr;
  // In the units of the source drawing, whatever resolution it was baked at.
  Vec2 size{0};
};

// A small value; a default one is no picture.
class Picture {
 public:
  Picture() = default;
  // Throws for an unknown name.
  explicit Picture(std::string_view name);
  explicit Picture(const PictureInfo& info) : _info(&info) {}
  static bool Exists(std::string_view name);

  explicit operator bool() const { return _info != nullptr; }
  const PictureInfo& info() const { return *_info; }
  Vec2 size() const { return _info ? _info->size : Vec2(0); }
  bool operator==(const Picture&) const = default;

 private:
  const PictureInfo* _info = nullptr;
};

}  // namespace engine
