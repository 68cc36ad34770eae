// The layout surface: a grid of points on which tiles are placed, layer by layer, at the pattern's own coordinates.
#pragma once

#include <boost/describe/class.hpp>

#include "core/prelude.hpp"
#include "level/content/data_tile.hpp"

namespace game {

enum class RegionMode { NONE, ADD, REMOVE, EDIT };

struct LayerColor {
  float r = 1, g = 1, b = 1, a = 1;
};
BOOST_DESCRIBE_STRUCT(LayerColor, (), (r, g, b, a))

struct Layer {
  int index = 0;
  LayerColor color;
};
BOOST_DESCRIBE_STRUCT(Layer, (), (index, color))

struct LayerOptions {
  std::vector<Layer> options;
};
BOOST_DESCRIBE_STRUCT(LayerOptions, (), (options))

// Takes a tile unless one of the current layer overlaps it.
class RegionPoint : public Component {
 public:
  bool available() const { return _obstacles <= 0; }
  void AddObstacles(int count);

 private:
  void OnCreate() override;
  // The surface then counts the new layer's tiles in.
  void OnLayerChanged(int /*layer*/) { AddObstacles(-_obstacles); }

  int _obstacles = 0;
};

class Controller_Tile : public Component {
 public:
  explicit Controller_Tile(Data_Tile slot) : _data(std::move(slot)) {}

  const Data_Tile& data() const { return _data; }
  void SetColor(Color color);

 private:
  void OnEnable() override;

  Data_Tile _data;
};

// A swatch that gives its colour to the current layer.
class ColorPick : public Component {
 public:
  ColorPick(Color color, Ref<Image> selection) : _color(color), _selection(selection) {}

  void ChangeSelection();

 private:
  Color _color;
  Ref<Image> _selection;
};

class Region : public Component {
 public:
  static constexpr int kTopLayer = 100;

  static inline Event<int> layerChange;
  static inline Event<> layerOptionsChange;
  // +1 for a tile placed, -1 for one removed, 0 for a recount.
  static inline Event<int> tileChange;

  struct Parts {
    Ref<Camera> camera;
    Ref<Node> content;
    // Rises and falls with the layer.
    Ref<Node> points;
    Template tile;
    Ref<Text> currentLayerText;
    Ref<Image> currentLayerColor;
    Ref<Text> regionMode;
    // Takes the drags while no mode needs the touches.
    Ref<Node> panPad;
  };
  explicit Region(Parts parts) : _parts(std::move(parts)) {}

  // In the order of placement.
  std::vector<Data_Tile> Slots() const;
  int TileCount() const { return static_cast<int>(_tiles.size()); }
  // Also goes back to the ground layer.
  void Clear();
  void PlaceTile(const Data_Tile& slot);

  void ResetLayer() { GoToLayer(0); }
  bool IsAtTop() const { return currentLayer >= kTopLayer; }
  bool IsAtBottom() const { return currentLayer <= 0; }
  void LayerUp() { GoToLayer(IsAtTop() ? kTopLayer : currentLayer + 1); }
  void LayerDown() { GoToLayer(IsAtBottom() ? 0 : currentLayer - 1); }

  void Mode_None() { SetMode(RegionMode::NONE); }
  void Mode_Add() { SetMode(RegionMode::ADD); }
  void Mode_Remove() { SetMode(RegionMode::REMOVE); }
  void Mode_Edit() { SetMode(RegionMode::EDIT); }
  void ShowAllLayers();
  void ShowCurrentLayer();

  void ADD(Vec2 screenPoint);
  void REMOVE(Vec2 screenPoint);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void SetMode(RegionMode mode);
  void GoToLayer(int layer);
  void ApplyLayerOptions();
  Layer* OptionOf(int layer);
  // The current layer takes the swatch's colour, in every record from now on.
  void OnLayerOptionsChange();
  // Counts a tile in or out at the points that it overlaps.
  void Obstruct(const Data_Tile& slot, int count);
  void RefreshVisibility();
  Ref<Node> HitAt(Vec2 screenPoint) const;

  Parts _parts;
  LayerOptions layers;
  Refs<Controller_Tile> _tiles;
  RegionMode _mode = RegionMode::NONE;
  int currentLayer = 0;
  bool _showsOnlyCurrentLayer = false;
  bool _touchBeganOnSurface = false;
  // The layer that the touch in progress removes from, so that it does not dig through the whole pile.
  std::optional<int> _removalLayer;
};

}  // namespace game
