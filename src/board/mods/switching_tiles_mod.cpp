#include "board/mods/switching_tiles_mod.hpp"

#include <algorithm>

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "board/board_sprites.hpp"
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
constexpr float kPunchScale = 0.15f;
constexpr float kPunchTime = 0.2f;

}  // namespace

void SwitchingTilesMod::ApplyMod(const Refs<PuzzleTile>& tiles, int count) {
  for (int round = 0; round < count; ++round) {
    const Refs<PuzzleTile> candidates = ShuffledPlainTiles(tiles);
    const auto partner =
        std::ranges::find_if(candidates, [&](const auto& tile) { return tile->Tag() != candidates.front()->Tag(); });
    if (partner == candidates.end()) return;
    Link(*candidates.front(), **partner);
  }
}

void SwitchingTilesMod::Link(PuzzleTile& first, PuzzleTile& second) {
  const auto one = Mount(first).Get<SwitchingTileMod>();
  const auto other = Mount(second).Get<SwitchingTileMod>();
  SwitchingTileMod::Link(*one, *other);

  index = index % kLastLook + 1;
  const auto& looks = _graphicsCollection->Collection_Mice;
  if (index >= std::ssize(looks)) return;
  one->SetLook(looks[index]);
  other->SetLook(looks[index]);
}

void SwitchingTileMod::Link(SwitchingTileMod& first, SwitchingTileMod& second) {
  first._partner = second;
  second._partner = first;
  // One of the two listens for both.
  TileTouch::instance->OnSubmit.Add(&first, &SwitchingTileMod::Switch);
}

void SwitchingTileMod::SetLook(const GraphicsCollectionMice& look) {
  _view.earLeft->picture = look.Ear;
  _view.earRight->picture = look.Ear;
  _view.border->picture = look.Border;
}

void SwitchingTileMod::Switch(Ref<PuzzleTile> submitted) {
  if (!_partner || submitted == _puzzleTileOwner || submitted == _partner->_puzzleTileOwner) return;
  PuzzleTile& own = *_puzzleTileOwner;
  PuzzleTile& other = *_partner->_puzzleTileOwner;
  const std::string tag = own.Tag();
  const Picture picture = own._content->picture;
  own.SetItem(other.Tag(), other._content->picture);
  other.SetItem(tag, picture);
  ShowSwitch();
  _partner->ShowSwitch();
}

void SwitchingTileMod::ShowSwitch() {
  if (_puzzleTileOwner->IsFree()) Replay(*_view.vfxSwitch);
  The::Sounds().mechanicSwitchingTiles.Play();
  Node& item = _puzzleTileOwner->_content->node();
  tween::Kill(item);
  item.SetLocalScale(tile_layout::kContentScale);
  tween::PunchScale(item, Vec3(kPunchScale), kPunchTime, 0);
}

void SwitchingTileMod::Play() {
  if (!SendToBelt()) return;
  if (_partner) _partner->Dispose();
  Dispose();
}

void SwitchingTileMod::Dispose() {
  _partner = nullptr;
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
                                  .vfxSwitch = AddModSparkle(root, 1.3f, theme::kCream)};
  view.whiskerRight->node().SetLocalScale({-1, 1, 1});
  root.Add<SwitchingTileMod>(view);
  return root;
}

}  // namespace game
