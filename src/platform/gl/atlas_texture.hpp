// The atlas pages on the device, holding the cells that were drawn lately.
#pragma once

#include <optional>

#include "engine/render/atlas_layout.hpp"
#include "platform/gl/gl_objects.hpp"

namespace platform {

class AtlasTexture {
 public:
  // Paints those of a frame's cells that are not there yet.
  void Prepare(std::span<const engine::AtlasCell* const> cells);
  const engine::AtlasPlace& PlaceOf(int cellId) const { return _layout.PlaceOf(cellId); }
  // Every cell is painted anew whenever this changes.
  int pages() const { return _pages; }

 private:
  // At 22 MB each.
  static constexpr int kUsualPages = 2;

  void Allocate();
  void Paint(const engine::AtlasCell& cell) const;

  engine::AtlasLayout _layout{kUsualPages};
  std::optional<gl::Texture> _texture;
  int _pages = 0;
};

}  // namespace platform
