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

bool BackpackController::CanBackpackBeEnabled() { return UnlockLevel() > 0; }

bool BackpackController::IsBackpackEnabled() {
  return CanBackpackBeEnabled() && Game::Instance()->Data().Profile().CampaignLevel() >= UnlockLevel();
}

void BackpackController::OnCreate() {
  Puzzle::onPuzzleVisualSpawnEnd.Add(this, [this] { _openable = true; });
  isUnlocked = IsBackpackEnabled();
  if (!isUnlocked) node().SetActive(false);
}

void BackpackController::OnEnable() {
  CLOSE.Add(this, &BackpackController::Close);
  VISUAL_CHANGE.Add(this, &BackpackController::ChangeBackpackImage);
  LAYER_CHANGE.Add(this, &BackpackController::LayerChange);
  LAYER_RESTORE.Add(this, [this] { LayerChange(kOrder); });
  INSERT.Add(this, [this] { _parts.insert->Play(); });
  REFRESH.Add(this, &BackpackController::Refresh);
}

void BackpackController::OnDisable() {
  for (Event<>* event : {&CLOSE, &LAYER_RESTORE, &INSERT, &REFRESH}) event->Remove(this);
  VISUAL_CHANGE.Remove(this);
  LAYER_CHANGE.Remove(this);
}

void BackpackController::Toggle() { _isOpen ? Close() : Open(); }

void BackpackController::Open() {
  if (_isOpen || !_openable || IsFrozen() || TilesBelt::instance->GetFreeSlotsCount() <= 0) return;
  _isOpen = true;
  _panel->Show();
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
  _parts.animation->node().SetActive(true);
  _parts.animation->Play(open ? "open_backpack" : "close_backpack");
  _parts.image->node().SetActive(false);
  _parts.image->picture = open ? _parts.openPicture : _parts.closedPicture;
  _parts.light->SetActive(false);
  showtitle(!open);

  _openCloseStep.Kill();
  _openCloseStep = After(seconds, [this, open] {
    _parts.animation->node().SetActive(false);
    _parts.image->node().SetActive(true);
    _parts.light->SetActive(open);
  });
}

void BackpackController::showtitle(bool on) {
  tween::Kill(_parts.title);
  tween::Fade(*_parts.title, on ? 1 : 0, kTitleFadeTime);
}

void BackpackController::ChangeBackpackImage(int moment) {
  if (moment == kPerkOnItsWay) Swing(true, kCatchOpeningTime);
  if (moment != kPerkArrived) return;
  INSERT();
  Panel_Reward::BACKPACKCOUNTER_REFRESH();
  Instantiate(_parts.acceptEffect, node());
  tween::PunchPosition(*_parts.graphics, kCatchDip, kCatchDipTime, 0);
  _openCloseStep.Kill();
  _openCloseStep = After(kClosesAfterCatch, [this] { Swing(false, kCatchClosingTime); });
}

void BackpackController::LayerChange(int order) { _parts.canvas->order = order; }

bool BackpackController::IsFrozen() const { return _parts.freeze->node().activeSelf(); }

void BackpackController::Freeze() {
  ShowFrozen(true);
  _parts.freeze->Play("Lock_Start");
  The::Sounds().perkLock.Play();
}

void BackpackController::Unfreeze() {
  if (!IsFrozen()) return;
  _parts.freeze->Play("Lock_Ending");
  _unlocking = After(kUnlockTime, [this] { ShowFrozen(false); });
}

void BackpackController::ShowFrozen(bool frozen) {
  _unlocking.Kill();
  _parts.freeze->node().SetActive(frozen);
  _parts.graphics->SetActive(!frozen);
  node().Get<PointerTarget>()->SetEnabled(!frozen);
}

void BackpackController::Reset() {
  Close();
  ShowFrozen(false);
  LayerChange(kOrder);
  if (_parts.image->picture != _parts.closedPicture) Swing(false, kSwingTime);
  Refresh();
}

int BackpackController::getUsablePerksInside() const {
  if (!_panelRewards) return 0;
  int uses = 0;
  for (const auto& perk : _panelRewards->selected) {
    if (perk->IsUsable()) uses += std::max(0, perk->parameter);
  }
  return uses;
}

void BackpackController::Refresh() {
  const int uses = getUsablePerksInside();
  if (const std::string text = std::to_string(uses); uses > 0 && text != _parts.counter->text()) {
    _parts.counter->SetText(text);
    tween::Complete(_parts.badge);
    tween::PunchScale(*_parts.badge, Vec3(kCounterPunch), kCounterPunchTime, 0, 0);
  }
  _parts.badge->SetActive(uses > 0);
  hintToOpenAnimation(uses > 0);
}

void BackpackController::hintToOpenAnimation(bool on) {
  if (Game::Instance()->Settings().Remote().Hint_backpack() == 0) return;
  if (on) {
    if (!_hint.IsRunning()) _hint = StartRoutine(Hint());
    return;
  }
  _hint.Stop();
  _pulse.Complete();
}

Routine BackpackController::Hint() {
  for (int crowdedTicks = 0;;) {
    if (TilesBelt::instance->GetTilesCountInBelt() >= kHintFromTiles && ++crowdedTicks > kSilentHints) Pulse();
    co_await Seconds(kHintPeriod);
  }
}

void BackpackController::Pulse() {
  constexpr float kHalf = 0.35f;
  constexpr float kBadgeHalf = 0.25f;
  _pulse = Sequence(this)
               .Append(tween::Scale(*_parts.graphics, 1.075f, kHalf).Ease(ease::InOutSine))
               .Append(tween::Scale(*_parts.graphics, 1.0f, kHalf).Ease(ease::InOutSine))
               .Insert(kHalf, tween::Scale(*_parts.badge, 1.15f, kBadgeHalf).Ease(ease::InOutSine))
               .Insert(kHalf + kBadgeHalf, tween::Scale(*_parts.badge, 1.0f, kBadgeHalf).Ease(ease::InOutSine));
}

}  // namespace game
