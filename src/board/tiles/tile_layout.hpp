// The measures of a tile's pictures, for whatever is drawn on a tile or in its likeness.
#pragma once

#include "core/prelude.hpp"

namespace game::tile_layout {

// The face, and every picture that covers or frames it, is drawn on a square of the tile's own size.
inline constexpr Vec2 kFaceSize{2, 2};
// The face sits a little high on that square, above the tile's thickness.
inline constexpr float kFaceCentre = 0.09f;
inline constexpr Vec2 kSideSize{2, 2.25f};
inline constexpr float kSideCentre = -0.125f;
inline constexpr Vec2 kShadowSize{2.6f, 2.7f};
inline constexpr float OriginalContentScale = 0.75f;

}  // namespace game::tile_layout
