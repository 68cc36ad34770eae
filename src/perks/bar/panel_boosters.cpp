/*
 * Runs the bar: which buttons show at a given level and stage, what prices they carry, and how
 * they look and answer while frozen or discounted. While enabled it listens to the scenario's
 * stage changes, to price changes and to its own static events, through which other code can reach
 * it without holding it. Each stage change either hides the bar for the tutorial's first level or
 * checks every booster against its unlock point.
 */
#include "perks/bar/panel_boosters.hpp"

#include <algorithm>

#include "audio/the.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "core/utilities/utilities.hpp"
#include "engine/data/enum_names.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/pointer.hpp"
#include "engine/widgets/text.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/bar/booster_label.hpp"
#include "perks/bar/booster_toggle.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "perks/boosters/boosters_model.hpp"
#include "tutorial/tutorial_master.hpp"
#include "ui/buttons/btn_controller.hpp"
#include "ui/theme/order.hpp"

namespace game {
namespace {

constexpr float kFooterHiddenY = -Panel_boosters::kHeight - 40;
constexpr float kFreezeStagger = 0.03f;
constexpr float kIceFormsAfter = 0.8f;
constexpr float kIceFormsIn = 0.2f;
constexpr float kTagStagger = 0.15f;
constexpr float kTagScale = 0.7f;
constexpr float kTagPopTime = 0.25f;

// Entries are found by the enum's name in lower case. The pointer leads into the table itself;
// null means there is no entry, and the button is then left as it is.
const BoosterUnlockSettings* UnlockOf(BoosterType type) {
  const auto& table = Game::Instance()->BoostersModel().Unlock().boosters;
  const std::string name = Utilities::ConvertStringStyle(EnumName(type), TEXT_STYLE::LOWERCASE);
  const auto found = std::ranges::find(table, name, &BoosterUnlockSettings::name);
  return found == table.end() ? nullptr : &*found;
}

void ShowPrice(Text& text, BoosterType type) {
  if (const auto booster = Boosters_Currency::GetBoosterByType(type)) text.SetText(std::to_string(booster->Price()));
}

}  // namespace

void Panel_boosters::OnEnable() {
  ScenarioRunner::PlayableStageChanged.Add(this, &Panel_boosters::CheckForBoosterUnlock);
  LAYER_CHANGE.Add(this, &Panel_boosters::LayerChange);
  LAYER_RESTORE.Add(this, &Panel_boosters::LayerRestore);
  INTERACTABLE.Add(this, &Panel_boosters::Interactable);
  Booster::OnPriceChange.Add(this, &Panel_boosters::RefreshPrices);
  // Catches up on price changes made while the bar was off.
  RefreshPrices();
}

void Panel_boosters::OnDisable() {
  ScenarioRunner::PlayableStageChanged.Remove(this);
  LAYER_CHANGE.Remove(this);
  LAYER_RESTORE.Remove(this);
  INTERACTABLE.Remove(this);
  Booster::OnPriceChange.Remove(this);
}

void Panel_boosters::RefreshPrices() {
  ShowPrice(*_price_booster_shuffle, BoosterType::SHUFFLE);
  ShowPrice(*_price_booster_undo, BoosterType::UNDO);
  ShowPrice(*_price_booster_erase, BoosterType::ERASE);
  _boostersController->UpdateStates(false);
}

void Panel_boosters::CheckForBoosterUnlock(int /*stage*/) {
  const int campaignLevel = Game::Instance()->Data().Profile().CampaignLevel();
  if (campaignLevel == 0 && TutorialMaster::IsTutorialEnabled()) {
    HideForFirstLevel();
    return;
  }
  for (const auto& label : Boosters) {
    // The profile's level counts from 0 and the unlock settings from 1, hence the + 1.
    TryToUnlockBooster(*label, UnlockOf(label->type), campaignLevel + 1, ScenarioRunner::Instance->PlayableStage());
  }
}

void Panel_boosters::HideForFirstLevel() {
  // AllElementToggle leaves the booster buttons alone, so the controller has to hide them.
  _boostersController->AllBoosterToggle(false);
  backpackController->isUnlocked = false;
  AllElementToggle(false);
}

void Panel_boosters::TryToUnlockBooster(Booster_label& label, const BoosterUnlockSettings* settings, int level,
                                        int stage) {
  // An unlocked button is not judged again, so a later check at an earlier stage does not take it
  // away.
  if (!settings || label.isUnlocked) return;
  // Pairs compare level first, then stage. With the unlock at {3, 2}, {3, 1} keeps the button
  // hidden, {3, 2} pops it in when tutorials are off, and {4, 0} shows it without the pop.
  const std::pair now{level, stage};
  const std::pair unlock{settings->lvl, settings->stg};
  if (now == unlock && !TutorialMaster::IsTutorialEnabled()) {
    label.node().Get<BoosterToggle>()->BoosterAppear(false);
    return;
  }
  // At the unlock point itself the booster's tutorial brings the button in.
  label.isUnlocked = now > unlock;
  label.node().SetActive(label.isUnlocked);
}

void Panel_boosters::Interactable(bool on) { _canvasGroup->interactable = on; }

void Panel_boosters::HotKeyInteractionToggle(bool on) { _actionBtn->node().Get<PointerTarget>()->SetEnabled(on); }

void Panel_boosters::AllElementToggle(bool shown) {
  ElementToggle(_backpack, shown && backpackController->isUnlocked);
  ElementToggle(_footerBg, shown);
  _actionBtn->node().SetActive(shown);
}

void Panel_boosters::ElementToggle(Ref<Node> element, bool shown) {
  if (element) element->SetActive(shown);
}

void Panel_boosters::FooterPanelToggle(bool show, float duration) {
  // An earlier slide still running would pull the same Y another way.
  tween::Kill(_footerBg);
  tween::MoveLocal(*_footerBg, Axis::Y, show ? 0 : kFooterHiddenY, duration)
      .Ease(show ? ease::OutBack{2.5f} : ease::InCubic);
}

void Panel_boosters::LayerChange(BoosterType type, int order) {
  if (const auto label = _boostersController->Label(type)) label->canvas->order = order;
}

// kHud is the order each button's canvas was built with.
void Panel_boosters::LayerRestore(BoosterType type) { LayerChange(type, order::kHud); }

// True from the moment freezing starts, since the ice is switched on, still transparent, before
// its 0.8 s wait.
bool Panel_boosters::AreBoostersFrozen() const {
  return std::ranges::any_of(Freeze, [](const Ref<Node>& ice) { return ice->activeSelf(); });
}

void Panel_boosters::FreezeBoosters() {
  The::Sounds().freeze.Play();
  float delay = 0;
  for (const auto& ice : Freeze) {
    Image& image = *ice->Get<Image>();
    image.color.a = 0;
    // Three buttons start icing over at 0.80, 0.83 and 0.86 s, and the last is done at 1.06. The
    // tweens are kept so that an early thaw can stop them.
    _pendingFreeze.push_back(tween::Fade(image, 1, kIceFormsIn).Delay(kIceFormsAfter + delay));
    ice->SetActive(true);
    delay += kFreezeStagger;
  }
  for (const auto& label : Boosters) label->SetTrigger(false);
}

void Panel_boosters::UnfreezeBoosters() {
  // The exchange also empties the list, so the next freeze holds only its own tweens.
  for (const Tween& forming : std::exchange(_pendingFreeze, {})) forming.Kill();
  for (const auto& ice : Freeze) ice->SetActive(false);
  for (const auto& label : Boosters) label->SetTrigger(true);
}

void Panel_boosters::ShowDiscountTags() {
  float delay = 0;
  for (const auto& tag : DiscountTags) {
    // Added before it is used, so even the first tag waits: three tags start at 0.15, 0.30 and
    // 0.45 s.
    delay += kTagStagger;
    tag->SetLocalScale(0);
    tag->SetActive(true);
    tween::Scale(*tag, kTagScale, kTagPopTime).Ease(ease::OutBack{}).Delay(delay);
  }
}

void Panel_boosters::HideDiscountTags() {
  for (const auto& tag : DiscountTags) tag->SetActive(false);
}

}  // namespace game
