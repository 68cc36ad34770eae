// Where cells lie on a renderer's atlas pages. All the pictures together would fill many pages, so the pages hold only
// what was drawn lately: when they are full, they are emptied in turn.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/atlas.hpp"

namespace engine {

struct AtlasPlace {
  int page = 0;
  // The top left corner of the margin, in pixels.
  glm::ivec2 corner{0};
  // Of the content; `min` is its bottom left corner.
  Box2 uv;
};

class AtlasLayout {
 public:
  explicit AtlasLayout(int pages) { StartOver(pages); }

  // Gives all of a frame's cells a place, and returns those that now have to be painted. If the frame alone crowds the
  // pages, one is added and everything is laid out anew.
  std::vector<const AtlasCell*> Admit(std::span<const AtlasCell* const> cells);
  // For a cell of the last `Admit`.
  const AtlasPlace& PlaceOf(int cellId) const { return _entries[cellId]->place; }
  int pageCount() const { return static_cast<int>(_skylines.size()); }

 private:
  struct Entry {
    AtlasPlace place;
    bool painted = false;
  };

  bool TryToPlace(const AtlasCell& cell);
  void Empty(int page);
  void StartOver(int pages);

  // By cell id.
  std::vector<std::optional<Entry>> _entries;
  // For each page, how far down each of its columns is taken, in margins.
  std::vector<std::vector<int>> _skylines;
  int _nextToEmpty = 0;
};

}  // namespace engine
