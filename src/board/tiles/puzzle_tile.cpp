/*
 * Keeps a tile's coverage as a number of charges and turns that into the states its view shows.
 * When a tile leaves, its rays give a charge to whatever they meet; when it returns, the same rays
 * take the charges back. A press ends in Submission, which sends a bare tile to the belt and
 * otherwise plays the modifiers. The view is told of changes through the two events and never
 * asked for coverage.
 */
#include "board/tiles/puzzle_tile.hpp"

#include <algorithm>

#include "audio/haptic_manager.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/board_space.hpp"
#include "board/mods/i_tile_mod.hpp"
#include "board/tiles/puzzle_tile_view.hpp"
#include "core/data/a.hpp"
#include "core/data/v.hpp"
#include "engine/motion/trail_renderer.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {
namespace {

// Far enough below the tile's own collider, and above the next layer's.
constexpr float kRayStartBelow = 0.3f;
constexpr float kRayLength = 1000;
constexpr float kCollectedScale = 0.95f;

}  // namespace

Ref<PuzzleTile> FirstTileAlong(const Ray& ray, float length) {
  const auto hit = physics::Raycast(ray, length);
  if (!hit || hit->node->layer != board_space::kBoardLayer) return {};
  return hit->node->Get<PuzzleTile>();
}

PuzzleTile::PuzzleTile(const Parts& parts)
    : _content(parts.content),
      _tile_shadow(parts.shadow),
      _trail(parts.trail),
      _puff(parts.puff),
      _collider(parts.collider),
      _modAttachmentUpper(parts.modAttachmentUpper),
      _modAttachmentLower(parts.modAttachmentLower),
      _caster(parts.caster),
      _tag(parts.tag) {}

void PuzzleTile::OnCreate() {
  _colliderInitialSize = _collider->size;
  _puzzleTileView = node().Get<IPuzzleTileView>();
  _puzzleTileView->Init(*this);
  Debug_ToggleTag(V::GetInt(A::DEBUG_SHOW_TILE_TAG) == 1);
}

PuzzleTileState PuzzleTile::GetState() const { return IsFree() ? PuzzleTileState::enabled : PuzzleTileState::disabled; }

void PuzzleTile::SetState(PuzzleTileState state) {
  // Setting the same state again is silent, so listeners run only on a real change.
  if (std::exchange(_state, state) != state) StateChanged(state);
}

void PuzzleTile::AddCharge() {
  ++charges;
  // A stashed tile that comes free must look like the top of its pile, not like a free board tile.
  if (IsFree()) SetState(_stashed ? PuzzleTileState::stashedTop : PuzzleTileState::enabled);
}

// Works in both directions: a free tile with 4 charges that loses one has 3 and turns `disabled`.
void PuzzleTile::AddChargeValue(int delta) {
  charges += delta;
  SetState(GetState());
}

void PuzzleTile::SetAsStacked() {
  _stacked = true;
  StackChanged(true);
}

void PuzzleTile::Unstack() {
  _stacked = false;
  StackChanged(false);
}

void PuzzleTile::SetItem(std::string tag, Picture sprite) {
  _progress.tag = std::move(tag);
  if (sprite) _content->picture = sprite;
}

Refs<PuzzleTile> PuzzleTile::TilesBelow() const {
  Refs<PuzzleTile> below;
  for (const Node* origin : _caster->children()) {
    const Ray ray{origin->position() + board_space::kDown * kRayStartBelow, board_space::kDown};
    // A tile met by two rays is listed twice and so gains or loses two charges. Removing
    // duplicates would break the count.
    if (const auto tile = FirstTileAlong(ray, kRayLength)) below.push_back(tile);
  }
  return below;
}

void PuzzleTile::CastRays() {
  // The rays go first, while the tile still lies over those it covers.
  for (const auto& tile : TilesBelow()) tile->AddCharge();
  const Vec3 local = node().localPosition();
  node().SetLocalScale(kCollectedScale);
  // A tile at height 102 ends at a local height of 1000 - 102 = 898.
  node().SetLocalPosition({local.x, board_space::kLiftedHeight - node().position().y, local.z});
  _trail->Clear();
}

void PuzzleTile::CastBlockingRays() {
  for (const auto& tile : TilesBelow()) tile->AddChargeValue(-1);
}

bool PuzzleTile::Interaction() const {
  // Modifiers that no longer exist don't block the press, and a tile without any can always be
  // pressed.
  return std::ranges::all_of(_mods, [](const auto& mod) { return !mod || mod->IsValid(); });
}

void PuzzleTile::InteractionStart() {
  for (const auto& mod : Mods()) mod->InteractionStart();
}

void PuzzleTile::InteractionEnd() {
  for (const auto& mod : Mods()) mod->InteractionEnd();
}

void PuzzleTile::Submission() {
  if (GetModsCount() == 0) {
    TilesBelt::AddTile(this);
    HapticManager::TryStartPuzzleHaptics();
  } else if (Interaction()) {
    PlayMod();
  }
}

void PuzzleTile::PlayMod() {
  // Works on a copy, since RemoveMod changes `_mods`. All modifiers play before the first is
  // removed.
  const Refs<ITileMod> played = Mods();
  for (const auto& mod : played) mod->Play();
  for (const auto& mod : played) RemoveMod(mod);
}

Refs<ITileMod> PuzzleTile::Mods() const {
  Refs<ITileMod> alive = _mods;
  std::erase(alive, nullptr);
  return alive;
}

int PuzzleTile::GetModsCount() const { return static_cast<int>(Mods().size()); }

void PuzzleTile::AddMod(Ref<ITileMod> mod) {
  _mods.push_back(mod);
  mod->SetOwnerTile(*this);
}

void PuzzleTile::RemoveMod(Ref<ITileMod> mod) { std::erase(_mods, mod); }

Node& PuzzleTile::GetAttachmentPoint(TileAttachmentPoint point) const {
  return point == TileAttachmentPoint::lower ? *_modAttachmentLower : *_modAttachmentUpper;
}

void PuzzleTile::Fade(float value, float time) { _puzzleTileView->Fade(value, time); }

void PuzzleTile::SetGlobalFade(float value) { PuzzleTileView::GLOBAL_FADE_VALUE = value; }

void PuzzleTile::RestoreOrder() { _puzzleTileView->SetSortingOrder(board_space::kTileOrder); }

void PuzzleTile::Trail_Active(bool on) { _trail->node().SetActive(on); }

void PuzzleTile::IncreaseCollider() { _collider->size = IncreasedColliderSize; }

void PuzzleTile::ResetColliderSizeToInitial() { _collider->size = _colliderInitialSize; }

void PuzzleTile::Debug_ToggleTag(bool show) { _tag->SetActive(show); }

}  // namespace game
