/*
 * Runs the backpack button through two pairs of states, open or closed and locked or free,
 * swapping a moving bag for a still one as it changes. Static events let other code close it,
 * reorder it, refresh its count or report a perk in flight, and they are bound only while the
 * component is enabled. Close and a panel that has gone by itself share Close_Auto, which ends the
 * open state once. The uses left in the chosen perks drive both the badge and the repeating hint.
 */
#include "perks/backpack/backpack_controller.hpp"

#include "audio/the.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/tile_touch.hpp"
#include "core/config/remote_settings.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "economy/level_end/panel_reward.hpp"
#include "economy/progression/progression_rewards_settings.hpp"
#include "engine/motion/clip_player.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/pointer.hpp"
#include "engine/widgets/text.hpp"
#include "perks/backpack/panel_backpack.hpp"
#include "perks/backpack/perks_controller.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "perks/effects/perk_capsule.hpp"
#include "ui/panels/overlay.hpp"

namespace game {
namespace {

constexpr int kDimmingOrder = BackpackController::kOrder - 1;
constexpr float kSwingTime = 0.2f;
constexpr float kCatchOpeningTime = 0.15f;
constexpr float kCatchClosingTime = 0.3f;
constexpr float kClosesAfterCatch = 0.05f;
constexpr Vec3 kCatchDip{0, -30, 0};
constexpr float kCatchDipTime = 0.1f;
constexpr float kTitleFadeTime = 0.25f;
constexpr float kUnlockTime = 0.45f;
constexpr float kCounterPunch = 0.8f;
constexpr float kCounterPunchTime = 0.2f;

constexpr float kHintPeriod = 3;
constexpr int kHintFromTiles = 6;
constexpr int kSilentHints = 3;

int UnlockLevel() { return Game::Instance()->Settings().ProgressionReward().BackpackUnlockedAtLevel; }

}  // namespace

// An unlock level of zero or below turns the backpack off for everyone.
bool BackpackController::CanBackpackBeEnabled() { return UnlockLevel() > 0; }

bool BackpackController::IsBackpackEnabled() {
  return CanBackpackBeEnabled() && Game::Instance()->Data().Profile().CampaignLevel() >= UnlockLevel();
}

void BackpackController::OnCreate() {
  // OnDisable leaves this handler bound, unlike those added in OnEnable.
  Puzzle::onPuzzleVisualSpawnEnd.Add(this, &BackpackController::Openable);
  isUnlocked = IsBackpackEnabled();
  if (!isUnlocked) node().SetActive(false);
}

void BackpackController::OnEnable() {
  CLOSE.Add(this, &BackpackController::Close);
  VISUAL_CHANGE.Add(this, &BackpackController::ChangeBackpackImage);
  LAYER_CHANGE.Add(this, &BackpackController::LayerChange);
  LAYER_RESTORE.Add(this, &BackpackController::LayerRestore);
  INSERT.Add(this, &BackpackController::Insert);
  REFRESH.Add(this, &BackpackController::Refresh);
}

void BackpackController::OnDisable() {
  // The two events that carry a number have another type and can't join this list.
  for (Event<>* event : {&CLOSE, &LAYER_RESTORE, &INSERT, &REFRESH}) event->Remove(this);
  VISUAL_CHANGE.Remove(this);
  LAYER_CHANGE.Remove(this);
}

void BackpackController::Toggle() { _isOpen ? Close() : Open(); }

void BackpackController::Open() {
  if (_isOpen || !_openable || IsFrozen() || TilesBelt::instance->GetFreeSlotsCount() <= 0) return;
  _isOpen = true;
  _panel->Show();
  // A sheet that was still closing comes back without being enabled again.
  _panel->node().Get<PerksController>()->OnTouchOutside_Close();
  TileTouch::Activate(false);
  Overlay::OPEN(OverlayType::DEFAULT);
  Overlay::CHANGE(kDimmingOrder);
  The::Sounds().backpack_open.Play();
  Swing(true, kSwingTime);
  if (settingsActionButton) settingsActionButton->SetActive(false);
  hintToOpenAnimation(false);
  Opened();
}

void BackpackController::Close() {
  if (!_isOpen) return;
  // The open flag is still set here. Should the panel's closing lead back to Close_Auto, the flag
  // is cleared there and the call below does nothing, so the overlay is restored once per opening.
  _panel->Close();
  if (!BoostersController::InAction()) TileTouch::Activate(true);
  Close_Auto();
}

void BackpackController::Close_Auto() {
  if (!std::exchange(_isOpen, false)) return;
  Overlay::RESTORE();
  Swing(false, kSwingTime);
  if (settingsActionButton) settingsActionButton->SetActive(true);
}

void BackpackController::Swing(bool open, float seconds) {
  _parts.backpack_animation->node().SetActive(true);
  _parts.backpack_animation->Play(open ? "open_backpack" : "close_backpack");
  _parts.img_enabledState->node().SetActive(false);
  // The still picture changes while hidden, so it already shows the final state when the tween
  // brings it back.
  _parts.img_enabledState->picture = open ? _parts.backpack_open : _parts.backpack_close;
  _parts.light->SetActive(false);
  showtitle(!open);

  // An earlier swing still pending would otherwise hide this animation halfway and set the light
  // for the wrong state.
  _open_close_tween.Kill();
  _open_close_tween = After(seconds, [this, open] {
    _parts.backpack_animation->node().SetActive(false);
    _parts.img_enabledState->node().SetActive(true);
    _parts.light->SetActive(open);
  });
}

void BackpackController::showtitle(bool on) {
  tween::Kill(_parts.title);
  tween::Fade(*_parts.title, on ? 1 : 0, kTitleFadeTime);
}

// A perk on its way opens the bag in 0.15 seconds. On arrival the bag dips, waits 0.05 and closes
// in 0.3, so it is still again 0.35 seconds after the catch. Other values do nothing.
void BackpackController::ChangeBackpackImage(int moment) {
  if (moment == kPerkOnItsWay) Swing(true, kCatchOpeningTime);
  if (moment != kPerkArrived) return;
  INSERT();
  Panel_Reward::BACKPACKCOUNTER_REFRESH();
  CreateAcceptPerkParticleEffect();
  tween::PunchPosition(*_parts.graphics, kCatchDip, kCatchDipTime, 0);
  _open_close_tween.Kill();
  _open_close_tween = After(kClosesAfterCatch, [this] { Swing(false, kCatchClosingTime); });
}

void BackpackController::CreateAcceptPerkParticleEffect() { Instantiate(_parts.acceptEffect, node()); }

void BackpackController::Insert() { _parts.particleSystem_insert->Play(); }

void BackpackController::LayerChange(int order) { _parts.graphicCanvas->order = order; }

bool BackpackController::IsFrozen() const { return _parts.freeze->node().activeSelf(); }

void BackpackController::Freeze() {
  ShowFrozen(true);
  _parts.freeze->Play("Lock_Start");
  The::Sounds().perkLock.Play();
}

void BackpackController::Unfreeze() {
  // The lock stays active during the ending clip, so IsFrozen remains true and Open is refused
  // until the delay has passed.
  if (!IsFrozen()) return;
  _parts.freeze->Play("Lock_Ending");
  _unlocking = After(kUnlockTime, [this] { ShowFrozen(false); });
}

void BackpackController::ShowFrozen(bool frozen) {
  // Without this, locking again soon after an unlock would be undone by the old timer.
  _unlocking.Kill();
  _parts.freeze->node().SetActive(frozen);
  _parts.graphics->SetActive(!frozen);
  node().Get<PointerTarget>()->SetEnabled(!frozen);
}

void BackpackController::Reset() {
  Close();
  ShowFrozen(false);
  LayerRestore();
  // If Close ran a swing, the picture is already the closed one. This catches a bag that a perk in
  // flight opened without opening the panel.
  if (_parts.img_enabledState->picture != _parts.backpack_close) Swing(false, kSwingTime);
  Refresh();
}

int BackpackController::getUsablePerksInside() const {
  int uses = 0;
  for (const auto& perk : _panelRewards->selected) {
    // A negative parameter counts as zero: usable perks with 2, -1 and 3 give 5.
    if (perk->IsUsable()) uses += std::max(0, perk->parameter);
  }
  return uses;
}

void BackpackController::Refresh() {
  const int uses = getUsablePerksInside();
  RefreshCounter(uses);
  hintToOpenAnimation(uses > 0);
}

void BackpackController::RefreshCounter(int uses) {
  // The badge punches only when its number changes. At zero it is hidden but keeps its text, so
  // going from 3 to 0 and back to 3 shows it without a punch.
  if (const std::string text = std::to_string(uses); uses > 0 && text != _parts.counter->text()) {
    _parts.counter->SetText(text);
    // Finishes a punch still running, so the next one doesn't start from a distorted scale.
    tween::Complete(_parts.element_charges);
    tween::PunchScale(*_parts.element_charges, Vec3(kCounterPunch), kCounterPunchTime, 0, 0);
  }
  _parts.element_charges->SetActive(uses > 0);
}

void BackpackController::hintToOpenAnimation(bool on) {
  if (Game::Instance()->Settings().Remote().Hint_backpack() == 0) return;
  if (on) {
    // Refresh may ask again while the hint runs; keeping the routine preserves its three-second
    // rhythm.
    if (!_hint.IsRunning()) _hint = StartRoutine(RepeatHint());
    return;
  }
  _hint.Stop();
  _last_belt_count = 0;
  // Completing the sequence, not just stopping it, brings the button and badge back to full size.
  _hint_animation_sequence.Complete();
}

Routine BackpackController::RepeatHint() {
  while (true) {
    hintAnimation();
    co_await Seconds(kHintPeriod);
  }
}

void BackpackController::hintAnimation() {
  // The first three checks that find six or more tiles stay silent and the fourth plays, nine
  // seconds after the first if the belt stays crowded. An emptier belt doesn't reset the count;
  // switching the hint off does.
  if (TilesBelt::instance->GetTilesCountInBelt() < kHintFromTiles || ++_last_belt_count <= kSilentHints) return;

  constexpr float kButtonScale = 1.075f;
  constexpr float kBadgeScale = 1.15f;
  constexpr float kHalf = 0.35f;
  constexpr float kBadgeHalf = 0.25f;
  // The button grows until 0.35 seconds and is back at 0.7. The badge starts at that peak, is
  // largest at 0.6 and settles at 0.85.
  _hint_animation_sequence =
      Sequence(this)
          .Append(tween::Scale(*_parts.graphics, kButtonScale, kHalf).Ease(ease::InOutSine))
          .Append(tween::Scale(*_parts.graphics, 1.0f, kHalf).Ease(ease::InOutSine))
          .Insert(kHalf, tween::Scale(*_parts.element_charges, kBadgeScale, kBadgeHalf).Ease(ease::InOutSine))
          .Insert(kHalf + kBadgeHalf, tween::Scale(*_parts.element_charges, 1.0f, kBadgeHalf).Ease(ease::InOutSine));
}

}  // namespace game
