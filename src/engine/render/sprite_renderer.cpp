/*
 * Draws a sprite in the first way that applies: nine slices when it has a border, then tiles, then
 * a single quad that may keep the picture's proportions.
 */
#include "engine/render/sprite_renderer.hpp"

namespace engine {
namespace {

// An atlas cannot wrap, so each repeat is a quad of its own.
void DrawTiled(Painter& painter, Picture picture, const Box2& box, Vec2 tileSize, Vec2 offset, const Paint& paint) {
  // With tiles of 2, an offset of 0.25 and a box from 0 to 5, the tiles start at -0.5 and three
  // are needed; the first shows the picture from 0.25 on.
  const Vec2 start = box.min - glm::fract(offset) * tileSize;
  const glm::ivec2 count = glm::ceil((box.max - start) / tileSize);
  const auto colorAt = [&](float y) {
    return Lerp(paint.bottom.value_or(paint.top), paint.top, (y - box.min.y) / box.size().y);
  };
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Box2 tile{start + Vec2(column, row) * tileSize, start + Vec2(column + 1, row + 1) * tileSize};
      const Box2 shown = tile.Intersection(box);
      painter.Quad(picture, shown, {colorAt(shown.max.y), colorAt(shown.min.y), paint.blend},
                   {(shown.min - tile.min) / tileSize, (shown.max - tile.min) / tileSize});
    }
  }
}

}  // namespace

void SpriteRenderer::Draw(Painter& painter) {
  if (!picture && !solid) return;
  Paint paint{.top = color, .blend = blend};
  if (bottomColor) paint.bottom = bottomColor->WithAlpha(bottomColor->a * color.a);
  Box2 box = LocalBox();
  if (border) return painter.Sliced(picture, box, *border, borderScale, paint);
  if (tileSize && tileSize->x > 0 && tileSize->y > 0) {
    return DrawTiled(painter, picture, box, *tileSize, tileOffset, paint);
  }
  if (keepAspect && picture) {
    // The smaller ratio fits the whole picture: a square one in 4 by 2 becomes 2 by 2, centred.
    const Vec2 room = size / picture.size();
    box = Box2::Around(box.centre(), picture.size() * std::min(room.x, room.y));
  }
  painter.Quad(picture, box, paint);
}

}  // namespace engine
