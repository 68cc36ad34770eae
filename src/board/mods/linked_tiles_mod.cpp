#include "board/mods/linked_tiles_mod.hpp"

#include <cmath>
#include <map>

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/board_space.hpp"
#include "board/board_sprites.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/tile_touch.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/random.hpp"
#include "perks/boosters/booster_shuffle.hpp"
#include "ui/catalogues/catalogues.hpp"
#include "ui/theme/effects.hpp"

namespace game {
namespace {

constexpr int kTilesOnRope = 2;
constexpr float kRecreationDelay = 0.05f;
constexpr float kLineWidth = 0.3f;
constexpr float kKnotDelay = 0.3f;
constexpr float kKnotFadeTime = 0.1f;
constexpr float kConnectionDelay = 1;
constexpr float kGrowthTime = 0.25f;
constexpr float kShadePerFrame = 0.1f;
constexpr float kDissolveDelay = 0.45f;
constexpr float kDisposalDelay = 0.5f;

Node& BuildDissolve(Node& parent) {
  Node& root = AddFlatChild(parent, "rope_dissolve");
  const auto puff = theme::Puff(root, 0.8f, theme::kSand);
  puff->sortingOrder = board_space::kEffectOrder;
  puff->After(2, [holder = Ref<Node>(root)] { holder->Destroy(); });
  return root;
}

}  // namespace

std::vector<TilePair> LinkedTilesMod::CreateConnections(const Refs<PuzzleTile>& tiles, int count) {
  std::map<long, Refs<PuzzleTile>> byHeight;
  for (const auto& tile : ShuffledPlainTiles(tiles)) byHeight[std::lround(tile->node().position().y)].push_back(tile);
  std::vector<Refs<PuzzleTile>> layers;
  for (auto& [height, layer] : byHeight) {
    if (std::ssize(layer) > kTilesOnRope) layers.push_back(std::move(layer));
  }

  std::vector<TilePair> pairs;
  while (std::ssize(pairs) < count && !layers.empty()) {
    const auto layer = layers.begin() + rng::Index(layers);
    pairs.emplace_back(layer->at(0), layer->at(1));
    layer->erase(layer->begin(), layer->begin() + kTilesOnRope);
    if (std::ssize(*layer) < kTilesOnRope) layers.erase(layer);
  }
  return pairs;
}

void LinkedTilesMod::BeginBoard(Puzzle& board) {
  _ropesCutByShuffle = 0;
  _recreation.Kill();
  board.BoosterShuffle().OnShuffle.Add(this, [this, &board] { CutRopes(board); });
  board.BoosterShuffle().OnShuffleFinished.Add(this, [this, &board] {
    if (_recreation.IsRunning()) return;
    _recreation = board.After(kRecreationDelay, [this, &board] {
      ApplyMod(board.GetExistingPuzzleTilesNoStash(), std::exchange(_ropesCutByShuffle, 0));
    });
  });
}

void LinkedTilesMod::ApplyMod(const Refs<PuzzleTile>& tiles, int count) {
  if (count <= 0) return;
  for (const TilePair& pair : CreateConnections(tiles, count)) Tie(pair);
}

void LinkedTilesMod::Tie(const TilePair& pair) {
  const auto& looks = _graphicsCollection->CollectionRopes;
  if (index >= std::ssize(looks)) index = 0;
  const auto* look = looks.empty() ? nullptr : &looks[index++];

  const auto first = Mount(*pair.first, TileAttachmentPoint::lower).Get<LinkedTilesModView>();
  const auto second = Mount(*pair.second, TileAttachmentPoint::lower).Get<LinkedTilesModView>();
  first->Connect(second, look);
  second->Connect(first, look);
}

void LinkedTilesMod::CutRopes(const Puzzle& board) {
  int ends = 0;
  for (const auto& end : board._puzzle->GetAllInChildren<LinkedTilesModView>()) {
    if (!end->IsTied()) continue;
    end->Cut();
    ++ends;
  }
  _ropesCutByShuffle += ends / kTilesOnRope;
}

void LinkedTilesModView::Connect(Ref<LinkedTilesModView> otherEnd,
                                 const GraphicsCollectionSpriteMaterialPairItem* look) {
  _otherEnd = otherEnd;
  if (!look) return;
  _parts.knot->picture = look->sprite;
  _parts.line->look.picture = look->material;
}

Ref<PuzzleTile> LinkedTilesModView::Partner() const { return _otherEnd ? _otherEnd->OwnerTile() : nullptr; }

void LinkedTilesModView::OnLateUpdate() {
  _age += clocks::Delta();
  if (!_disposed) _shade = Lerp(_shade, IsValid() ? 0.0f : 1.0f, kShadePerFrame);
  const float alpha = _tileAlpha * Clamp01((_age - kKnotDelay) / kKnotFadeTime);
  _parts.knot->color.a = alpha;
  _parts.shade->color.a = alpha * _shade;
  _parts.line->color.a = alpha;

  // A rope is strung only between tiles that have dropped into place.
  _parts.line->points.clear();
  if (!Puzzle::isPuzzleSpawn) _age = std::min(_age, kConnectionDelay);
  if (!_otherEnd || _age <= kConnectionDelay) return;
  const Vec3 own = _parts.line->node().position();
  const Vec3 middle = (own + _otherEnd->_parts.line->node().position()) / 2.0f;
  _parts.line->points = {own, Lerp(own, middle, (_age - kConnectionDelay) / kGrowthTime)};
}

void LinkedTilesModView::SetOrderLayer(int layer) {
  TileModComponent::SetOrderLayer(layer);
  _parts.line->sortingOrder = layer;
}

bool LinkedTilesModView::IsValid() const {
  const auto partner = Partner();
  return partner && partner->IsFree() && _puzzleTileOwner->IsFree() &&
         TilesBelt::instance->GetFreeSlotsCount() >= kTilesOnRope;
}

void LinkedTilesModView::Play() {
  if (_disposed) return;
  if (SendToBelt()) The::Sounds().mechanicRopeTile.Play();
  TilesBelt::instance->AddTileToBelt(Partner());
  _otherEnd->Cut();
  Dispose();
}

void LinkedTilesModView::InteractionStart() { TileTouch::ScaleUp(Partner()); }

void LinkedTilesModView::InteractionEnd() {
  TileTouch::ScaleDown(Partner());
  TileTouch::ResetCollider(Partner());
}

void LinkedTilesModView::Cut() {
  _puzzleTileOwner->RemoveMod(this);
  Dispose();
}

void LinkedTilesModView::Dispose() {
  _disposed = true;
  After(kDissolveDelay, [this] { Instantiate(_parts.dissolve).SetPosition(node().position()); });
  After(kDisposalDelay, [this] { node().Destroy(); });
}

Node& BuildRopeEnd(Node& parent) {
  constexpr Vec2 kKnotSize{2.1f, 0.9f};

  Node& root = parent.AddChild("rope_end");
  const auto line = root.AddChild("line").Add<LineRenderer>();
  line->look = {.picture = Picture("board/mods/rope_red"), .repeatLength = 2 * kLineWidth, .width = kLineWidth};
  line->sortingOrder = board_space::kTileOrder;
  root.Add<LinkedTilesModView>({.knot = AddModPicture(root, "knot_red", kKnotSize, {0, 0}, 2),
                                .shade = AddModPicture(root, "knot_shade", kKnotSize, {0, 0}, 3),
                                .line = line,
                                .dissolve = BuildDissolve});
  return root;
}

}  // namespace game
