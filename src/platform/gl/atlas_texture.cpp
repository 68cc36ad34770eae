/*
 * Keeps the cells a frame needs in an array texture, one layer per page. The layout decides places
 * and reports which cells are unpainted; Prepare makes room if the page count changed, and then
 * paints them.
 */
#include "platform/gl/atlas_texture.hpp"

#include "engine/scene/errors.hpp"

namespace platform {

using namespace engine;

void AtlasTexture::Prepare(std::span<const AtlasCell* const> cells) {
  const std::vector<const AtlasCell*> unpainted = _layout.Admit(cells);
  if (_pages != _layout.pageCount()) Allocate();
  // Bound each frame, since another renderer may have bound its own.
  if (_texture) gl::Bind(gl::Unit::Atlas, GL_TEXTURE_2D_ARRAY, *_texture);
  for (const AtlasCell* cell : unpainted) Guarded([&] { Paint(*cell); });
}

void AtlasTexture::Allocate() {
  _pages = _layout.pageCount();
  // Storage from glTexStorage3D can't be resized, so a new texture replaces the old one.
  gl::Bind(gl::Unit::Atlas, GL_TEXTURE_2D_ARRAY, _texture.emplace());
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, atlas::kLevels, GL_RGBA8, atlas::kPageSize, atlas::kPageSize, _pages);
  gl::SetFilters(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
}

void AtlasTexture::Paint(const AtlasCell& cell) const {
  const AtlasPlace& place = PlaceOf(cell.id);
  for (GLint level = 0; const Bitmap& bitmap : atlas::PaintLevels(cell)) {
    // Each level halves the coordinates: a corner at (512, 256) lies at (128, 64) on level 2.
    const glm::ivec2 corner = place.corner >> level;
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level++, corner.x, corner.y, place.page, bitmap.width, bitmap.height, 1,
                    GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  }
}

}  // namespace platform
