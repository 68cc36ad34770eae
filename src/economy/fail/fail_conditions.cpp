/*
 * Answers whether a press may go ahead, and on refusal may lead the player elsewhere: to the shop,
 * a tooltip or the heart refill. Each guard first turns down a panel that is already closing or
 * decided, so a late press starts nothing.
 */
#include "economy/fail/fail_conditions.hpp"

#include "economy/fail/panel_puzzle_quit.hpp"
#include "economy/fail/panel_table_is_full.hpp"
#include "economy/hearts/i_hearts_model.hpp"
#include "economy/hearts/panel_buy_hearts.hpp"
#include "economy/refills/shop_visit.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "tutorial/tooltips/btn_tooltip_call.hpp"

namespace game {

bool Condition_EnoughMoney::IsValid() {
  if (pnl_tableIsFull->IsClosing()) return false;
  if (Wallet().IsEnough(ResourceType::Coin, Panel_TableIsFull::ContinueCost())) return true;
  if (MayOfferShop()) {
    VisitShop(this, [this] { pnl_tableIsFull->Show(); });
  } else if (tip) {
    tip->StartTooltip();
  }
  return false;
}

bool Condition_RestartHasEnoughHearts::IsValid() {
  if (_panel_puzzleQuit->HasDecided()) return false;
  // With two hearts a restart leaves one; with one heart it passes only if it is free.
  if (TheHearts().Hearts() > 1 || !_panel_puzzleQuit->CostsHeart()) return true;
  // The way back to the belt-full panel, if there is one, now leads from the refill.
  _panel_buyHearts->returnTo = std::exchange(_panel_puzzleQuit->_panel_to_open, _panel_buyHearts->node());
  // Dismissed after the chain is set, so that closing leads on to the refill.
  _panel_puzzleQuit->Dismiss();
  return false;
}

}  // namespace game
