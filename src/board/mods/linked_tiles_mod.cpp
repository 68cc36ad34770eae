/*
 * Ties pairs of tiles with ropes and moves each pair as one. Both tiles carry a rope end of their
 * own, and the ends talk through the modifier's OnPlay event: the end that is played raises it,
 * and its partner answers by sending its own tile to the belt. A shuffle cuts the ropes, and up to
 * as many are tied shortly after it finishes, on tiles chosen anew. An end that is played or cut
 * leaves the event at once, but its node lives on for half a second.
 */
#include "board/mods/linked_tiles_mod.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/board_space.hpp"
#include "board/board_sprites.hpp"
#include "board/mods/link_render.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/tile_touch.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/random.hpp"
#include "perks/boosters/booster_shuffle.hpp"
#include "ui/catalogues/catalogues.hpp"
#include "ui/theme/effects.hpp"

namespace game {
namespace {

constexpr int kTilesOnRope = 2;
constexpr float kRecreationDelay = 0.05f;
constexpr float kDissolveDelay = 0.45f;
constexpr float kDissolveLifetime = 2;
constexpr float kDisposalDelay = 0.5f;

Node& BuildDissolve(Node& parent) {
  Node& root = AddFlatChild(parent, "rope_dissolve");
  const auto puff = theme::Puff(root, 0.8f, theme::kSand);
  puff->sortingOrder = board_space::kEffectOrder;
  // The effect removes itself after 2 seconds, so whoever instantiates it need not keep track of
  // it.
  puff->After(kDissolveLifetime, [holder = Ref<Node>(root)] { holder->Destroy(); });
  return root;
}

}  // namespace

std::vector<Refs<PuzzleTile>> LinkedTilesModHelper::CreateConnections(const Refs<PuzzleTile>& tiles,
                                                                      int connectionsCount, int connectionSize) {
  if (connectionsCount <= 0) return {};
  std::map<long, Refs<PuzzleTile>> byHeight;
  // Heights are rounded to whole numbers, so tiles at 2.0 and 1.98 share a layer. The tiles come
  // in shuffled, which makes taking them from the front of a layer a random choice.
  for (const auto& tile : ShuffledPlainTiles(tiles)) byHeight[std::lround(tile->node().position().y)].push_back(tile);
  std::vector<Refs<PuzzleTile>> layers;
  for (auto& [height, layer] : byHeight) {
    if (std::ssize(layer) > connectionSize) layers.push_back(std::move(layer));
  }

  std::vector<Refs<PuzzleTile>> connections;
  while (std::ssize(connections) < connectionsCount && !layers.empty()) {
    const auto layer = layers.begin() + rng::Index(layers);
    connections.emplace_back(layer->begin(), layer->begin() + connectionSize);
    layer->erase(layer->begin(), layer->begin() + connectionSize);
    // With a size of 2, a layer of 5 shrinks to 3 and then 1, and gives two ropes. The iterator is
    // invalid after this erase, so the next pass has to pick a new one.
    if (std::ssize(*layer) < connectionSize) layers.erase(layer);
  }
  return connections;
}

void LinkedTilesMod::BeginBoard(Puzzle& board) {
  connectionsRemovedByShuffle.clear();
  // A pending retie holds a reference to the board it was started for, so it must not outlive the
  // change of board.
  _recreation.Kill();
  board.BoosterShuffle().OnShuffle.Add(this, [this, &board] { CutRopes(board); });
  board.BoosterShuffle().OnShuffleFinished.Add(this, [this, &board] {
    // A second finish within the delay is ignored, so the ropes are tied once.
    if (_recreation.IsRunning()) return;
    _recreation = board.After(kRecreationDelay, [this, &board] {
      // Taking the list leaves it empty for the next shuffle. If no rope was cut the count is 0,
      // and CreateConnections returns nothing.
      const auto cut = std::exchange(connectionsRemovedByShuffle, {});
      Attach(board.GetExistingPuzzleTilesNoStash(), static_cast<int>(cut.size()));
    });
  });
}

void LinkedTilesMod::Attach(const Refs<PuzzleTile>& tiles, int count) {
  for (const auto& connection : LinkedTilesModHelper::CreateConnections(tiles, count, kTilesOnRope)) Tie(connection);
}

void LinkedTilesMod::Tie(const Refs<PuzzleTile>& connection) {
  const auto& looks = _graphicsCollection->CollectionRopes;
  if (index >= std::ssize(looks)) index = 0;
  // Without looks the template's own stays.
  const auto* look = looks.empty() ? nullptr : &looks[index++];

  for (std::size_t i = 0; i < connection.size(); ++i) {
    Node& end = Mount(*connection[i], TileAttachmentPoint::lower);
    end.Get<LinkedTilesModView>()->Connect(*this, connection);
    const auto line = end.Get<LinkRender>();
    // Each end aims at the next tile and the last one wraps round: with two tiles, 0 aims at 1 and
    // 1 at 0.
    line->_target = connection[(i + 1) % connection.size()]->GetAttachmentPoint(TileAttachmentPoint::lower);
    if (!look) continue;
    line->_lineRenderer->look.picture = look->material;
    end.Get<LinkHeadRender>()->_graphicRenderer->picture = look->sprite;
  }
}

void LinkedTilesMod::CutRopes(const Puzzle& board) {
  for (const auto& end : board._puzzle->GetAllInChildren<LinkedTilesModView>()) {
    // An end already played or cut stays in the tree until its node is destroyed. Counting it
    // would tie a rope that is no longer there.
    if (!end->IsTied()) continue;
    end->Cut();
    // Both ends hold an equal list of tiles, so this records a rope once and not twice.
    if (std::ranges::count(connectionsRemovedByShuffle, end->connectedTiles) == 0) {
      connectionsRemovedByShuffle.push_back(end->connectedTiles);
    }
  }
}

void LinkedTilesModView::Connect(LinkedTilesMod& applier, const Refs<PuzzleTile>& connection) {
  _linkedTilesMod = applier;
  connectedTiles = connection;
  applier.OnPlay.Add(this, &LinkedTilesModView::FollowPartner);
}

Refs<PuzzleTile> LinkedTilesModView::Partners() const {
  Refs<PuzzleTile> partners = connectedTiles;
  std::erase(partners, _puzzleTileOwner);
  return partners;
}

void LinkedTilesModView::SetFade(float alpha) {
  // LinkHeadRender writes the knot's alpha every late update, so a value set on the renderer
  // itself would be lost. The line's alpha is not rewritten there and can be set directly.
  _parts.head->tileAlpha = alpha;
  _parts.line->_lineRenderer->color.a = alpha;
}

void LinkedTilesModView::SetOrderLayer(int layer) {
  _parts.head->_graphicRenderer->sortingOrder = layer;
  _parts.line->_lineRenderer->sortingOrder = layer;
}

// Both tiles need a slot: with one slot free, neither can be taken. A tile that no longer exists
// also makes the rope invalid.
bool LinkedTilesModView::IsValid() const {
  return TilesBelt::instance->GetFreeSlotsCount() >= std::ssize(connectedTiles) &&
         std::ranges::all_of(connectedTiles, [](const auto& tile) { return tile && tile->IsFree(); });
}

void LinkedTilesModView::Play() {
  if (_disposed) return;
  if (SendToBelt()) The::Sounds().mechanicRopeTile.Play();
  // This end is still subscribed and hears its own call, but FollowPartner ignores it because its
  // own tile is not among the partners.
  _linkedTilesMod->OnPlay(_puzzleTileOwner);
  Dispose();
}

void LinkedTilesModView::FollowPartner(Ref<PuzzleTile> taken) {
  // One event serves all the ropes, so each end has to pick out the plays of its own partner.
  if (std::ranges::count(Partners(), taken) == 0) return;
  // The tile goes to the belt directly and not through Play, which would raise OnPlay a second
  // time.
  TilesBelt::instance->AddTileToBelt(_puzzleTileOwner);
  Cut();
}

void LinkedTilesModView::InteractionStart() {
  for (const auto& partner : Partners()) TileTouch::ScaleUp(partner);
}

void LinkedTilesModView::InteractionEnd() {
  for (const auto& partner : Partners()) {
    TileTouch::ScaleDown(partner);
    TileTouch::ResetCollider(partner);
  }
}

void LinkedTilesModView::Cut() {
  _puzzleTileOwner->RemoveMod(this);
  Dispose();
}

void LinkedTilesModView::Dispose() {
  _disposed = true;
  _linkedTilesMod->OnPlay.Remove(this);
  // The dissolve is placed at the node's position, so it has to start before the node is destroyed
  // at 0.5 seconds.
  After(kDissolveDelay, [this] { Instantiate(_parts.dissolve).SetPosition(node().position()); });
  After(kDisposalDelay, [this] { node().Destroy(); });
}

Node& BuildRopeEnd(Node& parent) {
  constexpr Vec2 kKnotSize{2.1f, 0.9f};

  Node& root = parent.AddChild("rope_end");
  const auto line = root.AddChild("line").Add<LineRenderer>();
  line->look = {.picture = Picture("board/mods/rope_red"),
                .repeatLength = 2 * LinkRender::linewidth,
                .width = LinkRender::linewidth};
  line->sortingOrder = board_space::kTileOrder;
  const auto head = root.Add<LinkHeadRender>(AddModPicture(root, "knot_red", kKnotSize, {0, 0}, 2),
                                             AddModPicture(root, "knot_shade", kKnotSize, {0, 0}, 3));
  // The head and the view refer to each other. The view takes the head when it is constructed, so
  // the head gets its reference to the view afterwards.
  head->_linkedTilesModView =
      root.Add<LinkedTilesModView>({.line = root.Add<LinkRender>(line), .head = head, .dissolve = BuildDissolve});
  return root;
}

}  // namespace game
