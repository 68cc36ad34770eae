/*
 * Turns text drawings into ground shapes with their symmetries, and into patterns whose tiles
 * carry letter tags. Both readers first split the file into drawings, then convert them one by
 * one. A single bad drawing throws, so the caller gets a complete list or none.
 */
#include "patterns/shapes.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "board/play_area.hpp"

namespace patterns {
namespace {

// A title line and the rows under it.
struct Drawing {
  std::string title;
  std::vector<std::string> rows;
};

std::vector<Drawing> ReadDrawings(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<Drawing> drawings;
  bool open = false;
  for (std::string line; std::getline(in, line);) {
    // A blank line or a '#' line ends the drawing, so either one between two rows would make the
    // next row the title of a new drawing.
    if (line.empty() || line.starts_with('#')) {
      open = false;
    } else if (open) {
      drawings.back().rows.push_back(line);
    } else {
      drawings.push_back({.title = line});
      open = true;
    }
  }
  return drawings;
}

Shape ToShape(const Drawing& drawing) {
  Shape shape{.name = drawing.title};
  // Counts down so that the last row lies at z 0: three rows start from 6 and get 4, 2 and 0.
  int z = 2 * static_cast<int>(drawing.rows.size());
  for (const std::string& row : drawing.rows) {
    z -= 2;
    for (int x = 0; x < std::ssize(row); ++x) {
      if (row[x] != '[') continue;
      shape.ground.push_back({x, z});
      shape.extent = {std::max(shape.extent.x, x), std::max(shape.extent.z, z)};
    }
  }

  const std::set<Spot> spots(shape.ground.begin(), shape.ground.end());
  // Tests whether flipping each spot about the extent lands on another spot. With x at 0, 2 and 4
  // the extent is 4 and the flip swaps 0 and 4. A drawing indented to start at 2 would send 4 to
  // 0, which is not there.
  const auto keeps = [&](bool flipX, bool flipZ) {
    return std::ranges::all_of(spots, [&](Spot spot) {
      return spots.contains({flipX ? shape.extent.x - spot.x : spot.x, flipZ ? shape.extent.z - spot.z : spot.z});
    });
  };
  shape.mirrorsX = keeps(true, false);
  shape.mirrorsZ = keeps(false, true);
  shape.turns = keeps(true, true);

  if (!shape.mirrorsX && !shape.mirrorsZ && !shape.turns) throw std::runtime_error(shape.name + " is not symmetrical");
  if (!game::FitsPlayArea(Layout{{shape.ground}}.Centres(), 0)) throw std::runtime_error(shape.name + " is too tall");
  return shape;
}

TaggedPattern ToTaggedPattern(const Drawing& drawing) {
  TaggedPattern pattern;
  std::istringstream(drawing.title) >> pattern.uid >> pattern.name;

  Layout layout;
  std::vector<std::string> tags;
  int z = 0;
  for (const std::string& row : drawing.rows) {
    if (row.starts_with('-')) {
      layout.layers.emplace_back();
      z = 0;
      continue;
    }
    if (layout.layers.empty()) throw std::runtime_error(pattern.name + " has tiles before its first layer");
    for (int x = 0; x < std::ssize(row); ++x) {
      // The cast matters because isalpha is undefined for a negative char.
      if (std::isalpha(static_cast<unsigned char>(row[x])) == 0) continue;
      layout.layers.back().push_back({x, z});
      tags.emplace_back(1, row[x]);
    }
    --z;
  }

  pattern.body = ToBody(layout);
  // Tags were gathered in reading order, layer by layer, so this relies on each tile's index
  // counting the layout's spots in that same order.
  for (game::Data_Tile& tile : pattern.body.tiles) tile.tag = tags[tile.index];
  return pattern;
}

}  // namespace

// The set drops images that coincide. With extent (4, 4) and all three symmetries, (0, 0) gives
// four spots, but the centre (2, 2) gives only itself.
Layer Shape::Orbit(Spot spot) const {
  const Spot opposite{extent.x - spot.x, extent.z - spot.z};
  std::set<Spot> orbit{spot};
  if (mirrorsX) orbit.insert({opposite.x, spot.z});
  if (mirrorsZ) orbit.insert({spot.x, opposite.z});
  if (turns) orbit.insert(opposite);
  return {orbit.begin(), orbit.end()};
}

std::vector<Shape> ReadShapes(const std::filesystem::path& file) {
  std::vector<Shape> shapes;
  for (const Drawing& drawing : ReadDrawings(file)) shapes.push_back(ToShape(drawing));
  return shapes;
}

std::vector<TaggedPattern> ReadTaggedPatterns(const std::filesystem::path& file) {
  std::vector<TaggedPattern> tagged;
  for (const Drawing& drawing : ReadDrawings(file)) tagged.push_back(ToTaggedPattern(drawing));
  return tagged;
}

}  // namespace patterns
