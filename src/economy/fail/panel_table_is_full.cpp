/*
 * Sells a way to play on when the belt is full. Opening shows the current price and the tiles from
 * the end of the belt. Continue takes the coins before it stashes tiles and resumes the scenario,
 * and GiveUp hands over to the quit dialog. The price comes from a remote table by number of
 * failures, reduced by the discounts.
 */
#include "economy/fail/panel_table_is_full.hpp"

#include "audio/the.hpp"
#include "board/belt/belt_slot.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "core/config/remote_json.hpp"
#include "core/config/remote_settings.hpp"
#include "core/config/settings.hpp"
#include "core/game.hpp"
#include "economy/fail/panel_puzzle_quit.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "economy/wallet/saturate.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "monetisation/analytics/game_analytics.hpp"

namespace game {
namespace {

struct PenaltyValues {
  std::vector<int> values;
};
// Makes the member known by name to code that reads structs through Boost.Describe.
BOOST_DESCRIBE_STRUCT(PenaltyValues, (), (values))

}  // namespace

float Panel_TableIsFull::DISCOUNT() {
  float share = 1;
  // Discounts multiply: 0.5 and 0.2 leave 0.5 * 0.8 = 0.4 of the price. The clamp makes anything
  // above 1 free and keeps a negative discount from raising the price.
  for (const float discount : *DISCOUNTS) share *= Clamp01(1 - discount);
  return share;
}

int Panel_TableIsFull::GetPenaltyValues(int failTimes) {
  // The check accepts a table with at least one price and none below 0. Emptiness is tested first
  // because the minimum of an empty range is undefined.
  const auto prices = ReadRemoteJson<PenaltyValues>("playon_prices_table", [](const PenaltyValues& table) {
                        return !table.values.empty() && std::ranges::min(table.values) >= 0;
                      }).values;
  // The first failure takes entry 0, and failures beyond the table stay at the last price: with
  // three prices, the fifth uses entry 2. A count of 0 also takes entry 0.
  return prices[std::clamp(failTimes - 1, 0, static_cast<int>(prices.size()) - 1)];
}

int Panel_TableIsFull::ContinueCost() {
  // The fraction is dropped: half of 25 costs 12.
  return Saturate(static_cast<std::int64_t>(DISCOUNT() * static_cast<float>(GetPenaltyValues(puzzleFailTimes))));
}

int Panel_TableIsFull::TilesToMove() { return Game::Instance()->Settings().Remote().Booster_move_amount(); }

void Panel_TableIsFull::OnEnable() {
  GameAnalytics::TrackScreenDisplay(ScreenType::TABLE_FULL);
  Panel_Extended::OnEnable();
}

void Panel_TableIsFull::OpenAnimation() {
  Panel::OpenAnimation();
  _parts.btn_continue_cost->SetText(std::to_string(ContinueCost()));
  ShowTiles();
  The::Switcher().OnPanelFullOpen();
}

void Panel_TableIsFull::CloseAnimation() {
  Panel::CloseAnimation();
  The::Switcher().fromTableFull = false;
}

void Panel_TableIsFull::Continue() {
  // A failed payment leaves the panel open and the belt untouched. The closing test comes first,
  // so a second press cannot pay again.
  if (IsClosing() || !Pay()) return;
  belt->PlayOnStash(TilesToMove());
  ScenarioRunner::Instance->PlayOn();
  Close();
}

void Panel_TableIsFull::GiveUp() {
  if (IsClosing()) return;
  // Chained only now, so that no way back to this panel is left over after playing on.
  _panel_puzzleQuit->Open(node());
  // Set before Close, so that closing this panel leads to the quit dialog.
  Open(_panel_puzzleQuit->node());
  Close();
}

bool Panel_TableIsFull::Pay() {
  // Read once, so that the sum taken and the sum reported agree.
  const int cost = ContinueCost();
  // Tests and takes in one call; the sound, the switches and the report follow only a completed
  // payment.
  if (!Wallet().TryRemove(ResourceType::Coin, cost, ResourceFlow::PLAY_ON)) return false;
  The::Sounds().buy_with_coins.Play();
  The::Switcher().OnPanelFullPay();
  The::Switcher().ForceGoToSectionOnceAfterPaid();
  GameAnalytics::TrackPlayOnUsed(cost);
  return true;
}

void Panel_TableIsFull::ShowTiles() {
  // Sorts a copy, so the belt's own list keeps its order.
  Refs<BeltSlot> slots = belt->_slots;
  std::ranges::sort(slots, {}, [](const Ref<BeltSlot>& slot) { return slot->index; });
  // With 7 slots and 4 pictures this is 3, so slots 3 to 6 are shown. With 2 slots it is -2, and
  // the first two pictures are hidden.
  const auto first = std::ssize(slots) - std::ssize(_parts.tilePictures);
  for (int i = 0; i < std::ssize(_parts.tilePictures); ++i) {
    Image& shown = *_parts.tilePictures[i];
    shown.node().parent()->SetActive(first + i >= 0);
    // Needs a tile in each slot shown, as there is on a full belt.
    if (first + i >= 0) shown.picture = slots[first + i]->tile->_content->picture;
  }
}

}  // namespace game
