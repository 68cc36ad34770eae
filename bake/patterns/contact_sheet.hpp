// A picture of many patterns side by side, to judge them by eye.
#pragma once

#include <span>
#include <string>

#include "level/content/data_package.hpp"

namespace patterns {

// SVG text. Higher tiles are paler, and free ones white.
std::string ContactSheet(std::span<const game::Entity> entities);

}  // namespace patterns
