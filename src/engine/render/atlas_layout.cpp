/*
 * Packs cells into atlas pages, keeping for each page a skyline measured in margins, not pixels.
 * Admit tries to place the whole frame, emptying pages in turn between attempts, and starts over
 * with one more page if that is not enough. An entry lasts until its page is emptied or the layout
 * starts over, and its painted flag goes with it.
 */
#include "engine/render/atlas_layout.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

using atlas::kMargin;
using atlas::kPageSize;

// 2048 / 8 = 256. Pages are square, so this is the limit downwards as well.
constexpr int kColumns = kPageSize / kMargin;
// A frame that needs more than this would soon have its own cells painted over and over.
constexpr int kMostPagesEmptiedAtOnce = 2;

// Takes the highest free place of this size; all in margins.
std::optional<glm::ivec2> TakeRoom(std::span<int> skyline, glm::ivec2 size) {
  glm::ivec2 best{0, kColumns};
  for (int x = 0; x + size.x <= kColumns; ++x) {
    // On a level stretch, the place one column to the left is at least as high, so only the start
    // of each stretch is tried.
    if (x > 0 && skyline[x] == skyline[x - 1]) continue;
    const int y = std::ranges::max(skyline.subspan(x, size.x));
    if (y < best.y) best = {x, y};
  }
  if (best.y + size.y > kColumns) return std::nullopt;
  std::ranges::fill(skyline.subspan(best.x, size.x), best.y + size.y);
  return best;
}

// Pages run from their top row down.
Box2 ContentUv(glm::ivec2 corner, glm::ivec2 size) {
  const Vec2 topLeft = Vec2(corner + kMargin) / float{kPageSize};
  const Vec2 extent = Vec2(size) / float{kPageSize};
  // The v axis is flipped. Content of 64 by 64 at corner 0 has its `min` at (8, 72) / 2048 and its
  // `max` at (72, 8) / 2048.
  return {topLeft + Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)};
}

}  // namespace

std::vector<const AtlasCell*> AtlasLayout::Admit(std::span<const AtlasCell* const> cells) {
  int emptied = 0;
  // Emptying a page can evict cells of this very frame, so each attempt goes through all of them
  // again; those still placed return at once.
  while (!std::ranges::all_of(cells, [this](const AtlasCell* cell) { return TryToPlace(*cell); })) {
    if (++emptied > kMostPagesEmptiedAtOnce) {
      // The count is not reset, so each further failure adds another page.
      StartOver(pageCount() + 1);
    } else {
      Empty(_nextToEmpty);
      _nextToEmpty = (_nextToEmpty + 1) % pageCount();
    }
  }
  std::vector<const AtlasCell*> unpainted;
  for (const AtlasCell* cell : cells) {
    // The flag is set here, before any painting, so the caller must paint all that is returned. A
    // cell listed twice is returned once.
    if (!std::exchange(_entries[cell->id]->painted, true)) unpainted.push_back(cell);
  }
  return unpainted;
}

bool AtlasLayout::TryToPlace(const AtlasCell& cell) {
  if (cell.id >= std::ssize(_entries)) _entries.resize(cell.id + 1);
  if (_entries[cell.id]) return true;
  const glm::ivec2 size = atlas::WithMargin(cell.size) / kMargin;
  // Without this check, Admit would add pages forever for a cell that fits none.
  if (std::max(size.x, size.y) > kColumns) throw std::runtime_error("A picture is larger than an atlas page");
  for (int page = 0; page < pageCount(); ++page) {
    if (const auto room = TakeRoom(_skylines[page], size)) {
      _entries[cell.id] = Entry{{page, *room * kMargin, ContentUv(*room * kMargin, cell.size)}};
      return true;
    }
  }
  return false;
}

void AtlasLayout::Empty(int page) {
  std::ranges::fill(_skylines[page], 0);
  for (std::optional<Entry>& entry : _entries) {
    if (entry && entry->place.page == page) entry.reset();
  }
}

void AtlasLayout::StartOver(int pages) {
  _entries.clear();
  _skylines.assign(pages, std::vector(kColumns, 0));
}

}  // namespace engine
