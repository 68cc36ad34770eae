/*
 * Keeps the placed tiles and the layer being worked on, and turns touches into tiles added or
 * removed. A ray from the camera finds a grid point or a tile; points count the current layer's
 * tiles that overlap them and accept a new tile only at zero. GoToLayer moves the points and
 * rebuilds those counts. User edits are announced through tileChange, layer moves through
 * layerChange, and colours are saved when a swatch is chosen.
 */
#include "tools/surface/region.hpp"

#include "board/play_area.hpp"
#include "core/data/saved_json.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/input.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/widgets.hpp"
#include "ui/theme/palette.hpp"

namespace game {

BOOST_DESCRIBE_ENUM(RegionMode, NONE, ADD, REMOVE, EDIT)

namespace {

constexpr float kTileThickness = 0.3f;
constexpr Vec3 kNewTileScale{0.85f, kTileThickness, 0.85f};
constexpr Vec3 kTileScale{1.9f, kTileThickness, 1.9f};
constexpr float kTileGrowTime = 0.1f;
constexpr float kRayLength = 1000;

Color ToColor(LayerColor color) { return {color.r, color.g, color.b, color.a}; }

LayerColor FromColor(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

void RegionPoint::OnCreate() { Region::layerChange.Add(this, &RegionPoint::OnLayerChanged); }

// A count rather than a flag, because two tiles may overlap one point: after one of them goes, 2 -
// 1 = 1 still blocks it.
void RegionPoint::AddObstacles(int count) {
  _obstacles += count;
  node().Get<MeshRenderer>()->material.color = available() ? theme::kGreen : theme::kRed;
}

void ColorPick::ChangeSelection() {
  // Region reads the new colour from this image, so it has to be set before the event.
  _selection->color = _color;
  Region::layerOptionsChange();
}

void Controller_Tile::SetColor(Color color) { node().Get<MeshRenderer>()->material.color = color; }

// Plays whenever the tile becomes active, so also when a hidden layer is shown again.
void Controller_Tile::OnEnable() {
  node().SetLocalScale(kNewTileScale);
  tween::Scale(node(), kTileScale, kTileGrowTime).Ease(ease::OutBack{}).Unscaled();
}

void Region::OnCreate() {
  layers = V::GetRecord<LayerOptions>(A::LAYERSOPTIONS).value_or(LayerOptions{});
  // OnLayerOptionsChange relies on an entry for the current layer, and that starts at 0.
  if (!OptionOf(0)) layers.options.emplace_back();
  layerOptionsChange.Add(this, &Region::OnLayerOptionsChange);
  Mode_None();
}

void Region::OnUpdate() {
  if (input::Touches().empty()) return;
  const Touch& touch = input::Touches().front();
  const bool overWidget = widgets::IsOverWidget(touch.position);
  if (touch.phase == TouchPhase::Began) {
    // A touch that began on a widget stays ignored even when it slides onto the surface.
    _touchBeganOnSurface = !overWidget;
    _removalLayer.reset();
  }
  if (!_touchBeganOnSurface || overWidget || touch.phase == TouchPhase::Cancelled) return;
  // Runs on every update of the touch, so a drag lays or clears several tiles.
  if (_mode == RegionMode::ADD) ADD(touch.position);
  if (_mode == RegionMode::REMOVE) REMOVE(touch.position);
}

void Region::SetMode(RegionMode mode) {
  _mode = mode;
  _parts.regionMode->SetText(EnumName(mode));
  _parts.regionMode->node().SetActive(mode != RegionMode::NONE);
  // In the other two modes the pad must be gone, or it would lie under the touches meant for the
  // grid.
  _parts.panPad->SetActive(mode == RegionMode::NONE || mode == RegionMode::EDIT);
}

std::vector<Data_Tile> Region::Slots() const {
  std::vector<Data_Tile> slots;
  for (const Ref<Controller_Tile>& tile : _tiles) slots.push_back(tile->data());
  return slots;
}

void Region::Clear() {
  // The list goes first, so that ResetLayer does not count the destroyed tiles in again.
  _tiles.clear();
  _parts.content->DestroyChildren();
  ResetLayer();
}

// Neither checks for overlap nor raises tileChange; ADD does both for a user's touch.
void Region::PlaceTile(const Data_Tile& slot) {
  Node& placed = Instantiate(_parts.tile, *_parts.content);
  placed.SetLocalPosition(Vec3(slot.x, slot.y, slot.z));
  const Ref<Controller_Tile> tile = _tiles.emplace_back(placed.Add<Controller_Tile>(slot));
  if (const Layer* option = OptionOf(slot.y)) tile->SetColor(ToColor(option->color));
  RefreshVisibility();
  Obstruct(slot, 1);
}

Ref<Node> Region::HitAt(Vec2 screenPoint) const {
  const auto hit = physics::Raycast(_parts.camera->ScreenRay(screenPoint), kRayLength);
  return hit ? hit->node : nullptr;
}

void Region::ADD(Vec2 screenPoint) {
  const Ref<Node> hit = HitAt(screenPoint);
  const Ref<RegionPoint> point = hit ? hit->Get<RegionPoint>() : nullptr;
  if (!point || !point->available()) return;
  // Rounding keeps a point at 2.9999 on 3, where a plain cast would give 2.
  const glm::ivec3 at(glm::round(hit->position()));
  PlaceTile({.x = at.x, .y = at.y, .z = at.z});
  tileChange(1);
}

void Region::REMOVE(Vec2 screenPoint) {
  const Ref<Node> hit = HitAt(screenPoint);
  const Ref<Controller_Tile> tile = hit ? hit->Get<Controller_Tile>() : nullptr;
  // The first tile removed fixes the layer: after one on layer 3, the tile on layer 2 beneath it
  // stays until a new touch.
  if (!tile || _removalLayer.value_or(tile->data().y) != tile->data().y) return;
  _removalLayer = tile->data().y;
  std::erase(_tiles, tile);
  Obstruct(tile->data(), -1);
  hit->Destroy();
  tileChange(-1);
}

void Region::GoToLayer(int layer) {
  currentLayer = layer;
  _parts.currentLayerText->SetText(fmt::format("LAYER: {}", layer));
  ApplyLayerOptions();
  // Comes before layerChange, because the camera reads the height of a target that hangs under the
  // points.
  _parts.points->SetPosition(Vec3(0, layer, 0));
  layerChange(layer);
  // Comes after layerChange, which sets the points' counts back to zero.
  for (const Ref<Controller_Tile>& tile : _tiles) Obstruct(tile->data(), 1);
  RefreshVisibility();
}

Layer* Region::OptionOf(int layer) {
  const auto option = std::ranges::find(layers.options, layer, &Layer::index);
  return option == layers.options.end() ? nullptr : &*option;
}

// A layer that has no colour yet keeps the one before.
void Region::ApplyLayerOptions() {
  if (const Layer* option = OptionOf(currentLayer)) {
    _parts.currentLayerColor->color = ToColor(option->color);
  } else {
    // This may move the vector's storage, so pointers from OptionOf must not be kept across it.
    layers.options.push_back({currentLayer, FromColor(_parts.currentLayerColor->color)});
  }
}

void Region::OnLayerOptionsChange() {
  const Color color = _parts.currentLayerColor->color;
  OptionOf(currentLayer)->color = FromColor(color);
  for (const Ref<Controller_Tile>& tile : _tiles) {
    if (tile->data().y == currentLayer) tile->SetColor(color);
  }
  V::SaveRecord(A::LAYERSOPTIONS, layers);
}

void Region::Obstruct(const Data_Tile& slot, int count) {
  if (slot.y != currentLayer) return;
  for (const Ref<RegionPoint>& point : _parts.points->GetAllInChildren<RegionPoint>()) {
    const Vec3 apart = glm::abs(point->node().localPosition() - Vec3(slot.x, 0, slot.z));
    // Strictly less, so a point exactly kTileSize away stays free and tiles can lie edge to edge.
    if (apart.x < kTileSize && apart.z < kTileSize) point->AddObstacles(count);
  }
}

void Region::ShowAllLayers() {
  _showsOnlyCurrentLayer = false;
  RefreshVisibility();
}

void Region::ShowCurrentLayer() {
  _showsOnlyCurrentLayer = true;
  RefreshVisibility();
}

void Region::RefreshVisibility() {
  for (const Ref<Controller_Tile>& tile : _tiles)
    tile->node().SetActive(!_showsOnlyCurrentLayer || tile->data().y == currentLayer);
}

}  // namespace game
