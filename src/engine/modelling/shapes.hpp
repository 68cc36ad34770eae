// The built-in shapes of a model file, and where a line puts its copies.
#pragma once

#include <optional>
#include <vector>

#include "engine/modelling/value.hpp"
#include "engine/render/mesh.hpp"

namespace engine::modelling {

// Those that any shape, model or group takes.
inline constexpr std::string_view kCommonOptions =
    "at x y z rot yaw scale mirror row grid ring spots along step scatter repeat if spin swing bob pulse phase joint "
    "glow flat smooth";

bool IsShape(std::string_view verb);
// `scale` is how much the shape will be enlarged; larger shapes get more faces.
Mesh MakeShape(const Reader& reader, float scale);
// A line's list of colours takes turns over its copies.
Color ColorOfCopy(const Reader& reader, std::string_view source);
// The points of `source`, rounded off when the line says `smooth`.
std::vector<Vec3> ReadPath(const Reader& reader, std::string_view source);

// One for each copy that the line's repeat asks for.
std::vector<Mat4> Repeats(const Reader& reader);
// The identity, and then one for each mirror image.
std::vector<Mat4> Mirrors(const Statement& line);
// The line's `at`, `x`, `y` and `z`.
Mat4 Shift(const Reader& reader);
// The line's `rot`, `yaw` and `scale`.
Mat4 TurnAndScale(const Reader& reader);

}  // namespace engine::modelling
