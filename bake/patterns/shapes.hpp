// The hand-drawn sources: the ground shapes of shapes.txt and the tagged patterns of tutorial.txt.
#pragma once

#include <filesystem>

#include "patterns/layout.hpp"

namespace patterns {

struct Shape {
  std::string name;
  // Starts at (0, 0).
  Layer ground;
  // The largest x and z.
  Spot extent;
  bool mirrorsX = false;
  bool mirrorsZ = false;
  bool turns = false;

  // The spot and its images under the shape's symmetries.
  Layer Orbit(Spot spot) const;
};

struct TaggedPattern {
  std::string uid;
  std::string name;
  game::Data_Puzzle_Content body;
};

// Both throw for a file that cannot be read, or a drawing that breaks the rules at the top of it.
std::vector<Shape> ReadShapes(const std::filesystem::path& file);
std::vector<TaggedPattern> ReadTaggedPatterns(const std::filesystem::path& file);

}  // namespace patterns
