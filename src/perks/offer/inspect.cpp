/*
 * Trades one spyglass for a look at a chosen card, or offers VIP to a player who has none. A
 * successful peek locks the trigger button, and ResetInspect unlocks it when the component is
 * enabled or when InspectVisualEffect stops its sweep.
 */
#include "perks/offer/inspect.hpp"

#include "core/game.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/widgets/pointer.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "monetisation/vip/i_vip_model.hpp"
#include "perks/catalogue/i_perks_core.hpp"

namespace game {

void Inspect::InspectCard(int index) {
  if (!Wallet().IsEnough(ResourceType::SpyGlass, 1)) {
    IVIPModel& vip = Game::Instance()->VIPModel();
    if (vip.IsAvailable() && !vip.IsVIPActive()) vip.ShowVIPDialog();
    return;
  }
  const Refs<IInspectable> inspectables = node().GetAllInChildren<IInspectable>();
  // Checked before the payment, so an index without a card costs no spyglass and leaves the button
  // enabled. The index counts the IInspectable components found below this node, not the perk
  // slots.
  if (index < 0 || index >= std::ssize(inspectables)) return;

  ScenarioRunner::SpyGlassWasUsed();
  Wallet().Remove(ResourceType::SpyGlass, 1, ResourceFlow::GLASS_USED);
  _btnInspectTrigger->SetEnabled(false);
  inspectables[index]->Inspect();
  Game::Instance()->PerksCore().DidSelectInspectPerk();
}

void Inspect::ResetInspect() { _btnInspectTrigger->SetEnabled(true); }

}  // namespace game
