/*
 * Pairs tiles that carry different items and swaps those items whenever some other tile is
 * submitted. One link for each pair listens to TileTouch and does the swap, while the two
 * modifiers share ownership of it and add the sparks and the sound. When either tile goes to the
 * belt, its modifier disposes of the link, whose Disposed event then takes both mice off their
 * tiles.
 */
#include "board/mods/switching_tiles_mod.hpp"

#include <algorithm>

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "board/board_sprites.hpp"
#include "board/items/item.hpp"
#include "board/tiles/tile_layout.hpp"
#include "board/tiles/tile_touch.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ui/catalogues/catalogues.hpp"
#include "ui/theme/palette.hpp"

namespace game {
namespace {

// The looks 1 to 4 take turns.
constexpr int kLastLook = 4;
constexpr float kPunchTime = 0.2f;

}  // namespace

std::vector<TilePair> SwitchingTilesModHelper::CreateConnections(const Refs<PuzzleTile>& tiles, int connectionsCount) {
  std::vector<TilePair> pairs;
  Refs<PuzzleTile> candidates = tiles;
  while (std::ssize(pairs) < connectionsCount) {
    candidates = ShuffledPlainTiles(candidates);
    const auto partner =
        std::ranges::find_if(candidates, [&](const auto& tile) { return tile->Tag() != candidates.front()->Tag(); });
    // No tile differs from the first, or none is left, so there may be fewer pairs than asked for.
    // Tags A, A, B give one pair, and the remaining A stays plain.
    if (partner == candidates.end()) break;
    pairs.emplace_back(candidates.front(), *partner);
    // The partner lies behind the front tile, so it goes first; erasing the front would invalidate
    // its iterator.
    candidates.erase(partner);
    candidates.erase(candidates.begin());
  }
  return pairs;
}

void SwitchingTilesMod::Attach(const Refs<PuzzleTile>& tiles, int count) {
  const auto& looks = _graphicsCollection->Collection_Mice;
  for (const auto& [first, second] : SwitchingTilesModHelper::CreateConnections(tiles, count)) {
    const auto link = std::make_shared<SwitchingTilesLink>(first, second);
    index = index % kLastLook + 1;
    for (const auto& tile : {first, second}) {
      const auto mouse = Mount(*tile).Get<SwitchingTileMod>();
      // Both mice get the same link. Their shared pointers keep it alive once this loop moves on.
      mouse->Connect(link);
      // A look the collection lacks leaves the mouse as its template made it: look 4 needs at
      // least five entries, since entry 0 is not used here.
      if (index < std::ssize(looks)) mouse->_switchingTilesModView.SetLook(looks[index]);
    }
  }
}

SwitchingTilesLink::SwitchingTilesLink(Ref<PuzzleTile> tile1, Ref<PuzzleTile> tile2) : _tile1(tile1), _tile2(tile2) {
  TileTouch::instance->OnSubmit.Add(this, &SwitchingTilesLink::Switch);
}

void SwitchingTilesLink::Switch(Ref<PuzzleTile> submitted) {
  // Submitting either tile of the pair must not change the item the player has just chosen. The
  // null tests cover a tile that has gone.
  if (!_tile1 || !_tile2 || submitted == _tile1 || submitted == _tile2) return;
  ContentSwitched();
  // Kept aside because the next call overwrites the first tile's item.
  const Item first{_tile1->Tag(), _tile1->_content->picture};
  _tile1->SetItem(_tile2->Tag(), _tile2->_content->picture);
  _tile2->SetItem(first.tag, first.sprite);

  for (const auto& tile : {_tile1, _tile2}) {
    Node& item = tile->_content->node();
    // Submits can follow each other faster than the 0.2 second punch. Stopping the old punch and
    // restoring the scale keeps a new one from starting at a swollen size.
    tween::Kill(item);
    item.SetLocalScale(tile_layout::OriginalContentScale);
    tween::PunchScale(item, Vec3(PunchScale), kPunchTime, 0);
  }
}

void SwitchingTilesLink::Dispose() {
  Disposed();
  TileTouch::instance->OnSubmit.Remove(this);
}

void SwitchingTileModView::SetLook(const GraphicsCollectionMice& look) const {
  earLeft->picture = look.Ear;
  earRight->picture = look.Ear;
  border->picture = look.Border;
}

void SwitchingTileMod::Connect(std::shared_ptr<SwitchingTilesLink> link) {
  link->ContentSwitched.Add(this, &SwitchingTileMod::ShowSwitch);
  link->Disposed.Add(this, &SwitchingTileMod::Leave);
  _switchingTilesLink = std::move(link);
}

void SwitchingTileMod::ShowSwitch() {
  // Sparks over a buried tile would show through those above it.
  if (_puzzleTileOwner->IsFree()) Replay(*_switchingTilesModView.vfx_switch);
  The::Sounds().mechanicSwitchingTiles.Play();
}

void SwitchingTileMod::Play() {
  // If SendToBelt returns false the link stays, and the pair goes on switching.
  if (SendToBelt()) _switchingTilesLink->Dispose();
}

void SwitchingTileMod::Leave() {
  _puzzleTileOwner->RemoveMod(this);
  node().Destroy();
}

Node& BuildMouse(Node& parent) {
  constexpr Vec2 kEarSize{0.86f, 0.86f};
  constexpr Vec2 kWhiskerSize{0.62f, 0.56f};

  Node& root = parent.AddChild("mouse");
  const SwitchingTileModView view{.earLeft = AddModPicture(root, "ear_grey", kEarSize, {-0.7f, 0.92f}, 1),
                                  .earRight = AddModPicture(root, "ear_grey", kEarSize, {0.7f, 0.92f}, 1),
                                  .border = AddModPicture(root, "mouse_grey", tile_layout::kFaceSize),
                                  .whiskerLeft = AddModPicture(root, "whiskers", kWhiskerSize, {-0.82f, -0.4f}, 1),
                                  .whiskerRight = AddModPicture(root, "whiskers", kWhiskerSize, {0.82f, -0.4f}, 1),
                                  .vfx_switch = AddModSparkle(root, 1.3f, theme::kCream)};
  // A negative x scale mirrors the picture, so one whisker image serves both sides.
  view.whiskerRight->node().SetLocalScale({-1, 1, 1});
  root.Add<SwitchingTileMod>(view);
  return root;
}

}  // namespace game
