/*
 * Runs the spyglass refill view, which switches between two strips: a paid refill with a
 * countdown, and a notice once the free claim is due. Init writes the texts and the price from the
 * VIP settings, and Show opens the view. From then on ShowAvailability runs every frame and picks
 * the strip by the time left. Refill takes the price, adds the spyglasses and closes, or sends a
 * player who is short to the shop.
 */
#include "economy/refills/refill_spyglasses_view.hpp"

#include <fmt/format.h>

#include "audio/the.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "core/time/time_model.hpp"
#include "core/time/time_utils.hpp"
#include "economy/refills/horizontal_waterfall_animation.hpp"
#include "economy/refills/shop_visit.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/data/enum_names.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/stage_bar/staginator.hpp"
#include "monetisation/vip/vip_data.hpp"
#include "monetisation/vip/vip_settings.hpp"

namespace game {
namespace {

const SpyGlassesRefillment& Refillment() { return Game::Instance()->Settings().Vip().spyGlassesRefillment; }

// The paid refill is offered while this is above 0.
std::int64_t SecondsToFreeClaim() {
  // With a claim planned at 1000 and a clock at 940 this gives 60, so the paid strip shows. With
  // no claim planned it gives -1, which ShowAvailability treats like a claim already due.
  const std::int64_t planned = Game::Instance()->Data().VIP().PlannedClaimTime();
  return planned == IVIPData::kNever ? -1 : planned - Game::Instance()->TimeModel().UnixTime();
}

}  // namespace

void RefillSpyglassesView::Init() {
  const SpyGlassesRefillment& settings = Refillment();
  const VIPSettingsResourceReward price = settings.price.value();
  _parts.timerDescriptionLabel->SetText(settings.timerText);
  _parts.refillUnvailableLabel->SetText(settings.refillIsReadyText);
  _parts.refillButtonLabel->SetText(settings.refillText);
  _parts.refillAmountLabel->SetText(fmt::format("+{}", settings.refillAmount));
  _parts.refillPriceLabel->SetText(std::to_string(price.count));
  // A missing icon is logged and the image keeps the picture it was built with.
  if (const Picture icon = FindIcon(_parts.resourcesIcons, price.resourceType)) {
    _parts.refillPriceResourceImage->picture = icon;
  } else {
    Logger::Error(fmt::format("RefillSpyglassesView.Init(): Sprite for resource type {} not found.",
                              EnumName(price.resourceType)));
  }
}

void RefillSpyglassesView::Show() {
  The::Sounds().spyGlassRefillScreenAppear.Play();
  _closing = false;
  // Forgetting the last strip makes ShowAvailability play its entrance again, even when the same
  // one is due. `_closing` has to be cleared before that too, or the call would return at once.
  _shown = nullptr;
  node().SetActive(true);
  ShowAvailability();
}

void RefillSpyglassesView::Close(bool immediately) {
  // With no strip shown yet there is nothing to animate, so the node is simply switched off.
  if (immediately || !_shown) {
    // `_closing` turns true once, so a second press on close neither repeats the sound nor
    // restarts the animation.
    node().SetActive(false);
  } else if (!std::exchange(_closing, true)) {
    The::Sounds().spyGlassRefillScreenDisappear.Play();
    _shown->PlayDisappearance([this] { node().SetActive(false); });
  }
}

void RefillSpyglassesView::Refill() {
  // The button is still there while the strip shrinks, and a press then must not charge a second
  // time.
  if (_closing) return;
  const VIPSettingsResourceReward price = Refillment().price.value();
  if (!Wallet().TryRemove(price.resourceType, price.count, ResourceFlow::SPYGLASSES_REFILL)) {
    if (!HasShop()) return;
    // The stage bar is off during the shop visit and comes back on return. The player then has to
    // press refill again, as the purchase is not retried.
    const Ref<Staginator> stageBar = ScenarioRunner::Instance->staginator;
    VisitShop(this, [stageBar] { stageBar->Enable(); });
    stageBar->Disable();
    return;
  }
  Wallet().Add(ResourceType::SpyGlass, Refillment().refillAmount, ResourceFlow::SPYGLASSES_REFILL);
  // Switched off first, so that the effect starts afresh even if the last refill left it active.
  _parts.spyglassButtonAppearVFX->SetActive(false);
  _parts.spyglassButtonAppearVFX->SetActive(true);
  The::Sounds().spyGlassRefill.Play();
  Close(false);
}

// The free claim may fall due while the view is open.
void RefillSpyglassesView::ShowAvailability() {
  // A strip that falls due during the closing animation would otherwise pop in halfway through it.
  if (_closing) return;
  const std::int64_t secondsLeft = SecondsToFreeClaim();
  const bool available = secondsLeft > 0;
  if (available) _parts.timerValueLabel->SetText(TimeUtils::GetTimeString(secondsLeft));

  // At 1 second left the paid strip is due, at 0 the notice. The names speak of the paid refill,
  // so the "unavailable" animation belongs to the notice that the free claim is ready.
  const auto due = available ? _parts.refillAvailableAnimation : _parts.refillUnavailableAnimation;
  // This runs every frame, so the entrance plays only when the strip changes.
  if (due == _shown) return;
  (available ? _parts.refillUnavailableAnimation : _parts.refillAvailableAnimation)->node().SetActive(false);
  _shown = due;
  due->PlayAppearance();
}

}  // namespace game
