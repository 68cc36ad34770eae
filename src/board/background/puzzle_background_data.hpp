// One set of puzzle backgrounds: a few gradients and the logo that is scattered over them.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"

namespace game {

enum class BackgroundType { positive, negative, master };

struct Puzzle_Background_Data {
  std::vector<Picture> background;
  Picture logo;
  float logo_sizes = 256;
  float logos_fade = 0.1f;
  int logos_count_limit = 88;
};

// The shipped sets of these names; an unknown name gives none.
std::vector<Puzzle_Background_Data> LoadBackgrounds(const std::vector<std::string>& names);

}  // namespace game
