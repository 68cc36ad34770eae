/*
 * Places a node's children in a row, a column or a grid, and does so again when the node's
 * rectangle resizes, its children change or a child's size is set. `Arrange` gathers the
 * rectangles that take part and hands them to the subclass's `Place`, which moves each with
 * `Rect::Cover`. `Cover` does not call the layout back, but a child that resizes itself in
 * response does.
 */
#include "engine/widgets/layout.hpp"

namespace engine {
namespace {

float Share(Align align) { return align == Align::Start ? 0 : align == Align::Centre ? 0.5f : 1; }

// From a box measured rightward and downward from the top left corner of `area`.
Box2 FromTopLeft(const Box2& area, Vec2 corner, Vec2 size) {
  // Y grows upward: with the area's top at 100, a corner 10 down and a height of 20, the box spans
  // 70 to 90.
  const Vec2 min{area.min.x + corner.x, area.max.y - corner.y - size.y};
  return {min, min + size};
}

}  // namespace

void Layout::OnAttach() {
  node().GetOrAdd<Rect>()->resized.Bind(this, [this] { Arrange(); });
  Arrange();
}

void Layout::Arrange() {
  // Placing a child can resize it (a paragraph rewraps), which asks for another round.
  constexpr int kMostRounds = 4;

  _disturbed = true;
  // A call from inside a round only leaves its mark in `_disturbed`; the outer call sees it and
  // goes round again instead of recursing.
  if (std::exchange(_arranging, true)) return;
  for (int round = 0; round < kMostRounds && std::exchange(_disturbed, false); ++round) {
    std::vector<Rect*> items;
    for (const Node* child : node().children()) {
      const Ref<Rect> rect = child->Get<Rect>();
      if (rect && child->activeSelf() && !rect->ignoresLayout()) items.push_back(rect.get());
    }
    Place(RectOf(node()), items);
  }
  _arranging = false;
}

void Stack::Place(Rect& own, const std::vector<Rect*>& items) {
  const int along = _direction == Direction::Row ? 0 : 1;
  const int across = 1 - along;

  float used = _options.spacing * std::max(static_cast<float>(items.size()) - 1, 0.0f);
  float growers = 0;
  for (const Rect* item : items) {
    if (item->Stretches(along)) {
      ++growers;
    } else {
      used += item->size()[along];
    }
  }
  if (_options.fit) {
    Vec2 size = own.size();
    // Shrinking an empty box gives minus the padding, so subtracting that adds the padding to the
    // content's length.
    size[along] = used - _options.padding.Shrink({}).size()[along];
    own.SetSize(size);
  }

  const Box2 area = _options.padding.Shrink(own.box());
  const float spare = area.size()[along] - used;
  Vec2 corner{0};
  // Spare room may be negative: centred items that are 40 too long start at -20 and stick out
  // equally at both ends.
  corner[along] = growers > 0 ? 0 : spare * Share(_options.justify);
  for (Rect* item : items) {
    Vec2 size = item->size();
    if (item->Stretches(along)) size[along] = std::max(spare, 0.0f) / growers;
    if (item->Stretches(across)) size[across] = area.size()[across];
    corner[across] = (area.size()[across] - size[across]) * Share(_options.align);
    item->Cover(FromTopLeft(area, corner, size));
    corner[along] += size[along] + _options.spacing;
  }
}

void Grid::Place(Rect& own, const std::vector<Rect*>& items) {
  const int columns = std::max(_options.columns, 1);
  const int count = static_cast<int>(items.size());
  const int rows = (count + columns - 1) / columns;
  const Vec2 gap = _options.spacing;
  Vec2 cell = _options.cell;
  // A width of 320, gaps of 10 and 3 columns give 330 / 3 - 10 = 100.
  if (cell.x <= 0) cell.x = (own.size().x + gap.x) / static_cast<float>(columns) - gap.x;
  const Vec2 step = cell + gap;
  // Comes before the loop, which measures from the top of the new box. Without items the height is
  // 0, not minus a gap.
  own.SetHeight(std::max(static_cast<float>(rows) * step.y - gap.y, 0.0f));

  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int inRow = std::min(columns, count - row * columns);
    // Centres a short last row: a single cell of 100 in a width of 320 with gaps of 10 is indented
    // (330 - 110) / 2 = 110.
    const float indent = (own.size().x + gap.x - static_cast<float>(inRow) * step.x) / 2;
    items[i]->Cover(FromTopLeft(own.box(), Vec2(indent, 0) + Vec2(i % columns, row) * step, cell));
  }
}

Node& AddRow(Node& parent, std::string name, const Place& place, const StackOptions& options) {
  return AddRect(parent, std::move(name), place).Add<Stack>(Stack::Direction::Row, options)->node();
}

Node& AddColumn(Node& parent, std::string name, const Place& place, const StackOptions& options) {
  return AddRect(parent, std::move(name), place).Add<Stack>(Stack::Direction::Column, options)->node();
}

Node& AddGrid(Node& parent, std::string name, const Place& place, const GridOptions& options) {
  return AddRect(parent, std::move(name), place).Add<Grid>(options)->node();
}

}  // namespace engine
