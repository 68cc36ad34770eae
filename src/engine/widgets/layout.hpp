// Rows, columns and grids: components that place their node's active children and follow every change to them.
#pragma once

#include <vector>

#include "engine/render/text_layout.hpp"
#include "engine/widgets/rect.hpp"

namespace engine {

class Layout : public Component {
 public:
  void Arrange();

 private:
  virtual void Place(Rect& own, const std::vector<Rect*>& items) = 0;
  void OnAttach() override;
  void OnChildrenChanged() override { Arrange(); }

  bool _arranging = false;
  bool _disturbed = false;
};

struct StackOptions {
  float spacing = 0;
  Insets padding;
  // Along the stack, and across it. `Start` is left or top.
  Align justify = Align::Centre;
  Align align = Align::Centre;
  // Takes the length of its content.
  bool fit = false;
};

class Stack final : public Layout {
 public:
  enum class Direction { Row, Column };
  Stack(Direction direction, const StackOptions& options) : _direction(direction), _options(options) {}

 private:
  void Place(Rect& own, const std::vector<Rect*>& items) override;

  Direction _direction;
  StackOptions _options;
};

struct GridOptions {
  int columns = 2;
  // A width of 0 shares out the grid's own.
  Vec2 cell{0, 100};
  Vec2 spacing{0};
};

// Fills rows from the top, centres each, and takes the height of its content.
class Grid final : public Layout {
 public:
  explicit Grid(const GridOptions& options) : _options(options) {}

 private:
  void Place(Rect& own, const std::vector<Rect*>& items) override;

  GridOptions _options;
};

Node& AddRow(Node& parent, std::string name, const Place& place, const StackOptions& options = {});
Node& AddColumn(Node& parent, std::string name, const Place& place, const StackOptions& options = {});
Node& AddGrid(Node& parent, std::string name, const Place& place, const GridOptions& options);

}  // namespace engine
