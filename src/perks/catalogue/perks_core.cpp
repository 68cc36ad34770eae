/*
 * Builds each offer from a fresh snapshot of the player and the level, and keeps what must last
 * between offers: the rows with their pick counts, and the ids barred by earlier cards. A pick is
 * recorded by type and limits later draws through those counts. Finishing the level resets both,
 * while the two saved counters carry on.
 */
#include "perks/catalogue/perks_core.hpp"

#include <algorithm>

#include "core/config/remote_json.hpp"
#include "core/config/remote_settings.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "core/utilities/utilities.hpp"
#include "economy/hearts/penalty.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "level/master/master_mode.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "monetisation/vip/i_vip_model.hpp"
#include "perks/catalogue/offer_draw.hpp"
#include "perks/catalogue/perks_data.hpp"
#include "tutorial/tutorial_master.hpp"

namespace game {

PerksCore::PerksCore(PerksData& perksData, IResourcesModel& resources, IVIPModel& vipModel)
    : _perksData(perksData),
      _resources(resources),
      _vipModel(&vipModel),
      _premadeQuestionmarkPerks(ReadRemoteJson<PremadeQuestionmarkPerks>("perks_questionmark_first")) {
  auto table = ReadRemoteJson<PerksMachineData>("perks_info");
  for (PerkSlotsData& row : table.slots_data) {
    _slots.push_back(std::make_shared<PerkSlot>(std::make_shared<const PerkSlotsData>(std::move(row))));
  }
}

int PerksCore::VIPPerksCount() const { return static_cast<int>(std::ranges::count_if(_slots, &PerkSlot::isVipPerk)); }

PerkSlots PerksCore::GetRandomSlots(PERKS test_perk, int set_test_index) {
  OfferContext context = CurrentContext();
  context.testPerk = test_perk;
  context.testIndex = set_test_index;

  const bool isTutorial = TutorialMaster::Instance && TutorialMaster::IsPerkTutorial();
  // Premade offers come first; where the stage has none, the draw below takes over.
  if (isTutorial || Game::Instance()->Settings().Remote().Perks_first_predefined() == 1) {
    // Read on first need, then kept for later offers.
    if (!_premadePerks) _premadePerks = ReadRemoteJson<PremadePerks>("perks_premade");
    if (PerkSlots offer = PremadeOffer(*_premadePerks, _slots, context); !offer.empty()) return offer;
  }
  // The draw takes the first row that passes, so without a shuffle the table's early rows would
  // win more often.
  Utilities::Shuffle(_slots);
  return DrawOffer(_slots, _dependant_perks, context);
}

OfferContext PerksCore::CurrentContext() const {
  const IRemoteSettings& remote = Game::Instance()->Settings().Remote();
  // A campaign level of 9 passes a gamble setting of 10, because 1 is added before comparing.
  OfferContext context{
      .stage = ScenarioRunner::Instance ? ScenarioRunner::Instance->PlayableStage() : 0,
      .gambleUnlocked = Game::Instance()->Data().Profile().CampaignLevel() + 1 >= remote.Perks_gamble_slot_from_level(),
      .vipActive = _vipModel->IsVIPActive(),
      .masterMode = MasterMode::IsMasterMode(),
      .heartsAtStake = Penalty::penaltySize != 0,
      .lowOnHearts = _resources.Get(ResourceType::Heart) < remote.Perks_heart_spawn_refill_max(),
  };
  const auto& script = _premadeQuestionmarkPerks.perks;
  const int used = _perksData.QuestionmarkPerksUsagesCount();
  // The use count is the index: after 2 uses the third pair applies, and past the end nothing is
  // scripted. A pair with an id alone gets the value 0.
  if (used >= 0 && used < std::ssize(script) && !script[used].empty()) {
    const std::vector<int>& pair = script[used];
    context.scripted = PremadePerk{.ID = pair[0], .value = pair.size() > 1 ? pair[1] : 0};
  }
  return context;
}

bool PerksCore::CanUsePerk(PERKS /*perk_type*/) const {
  // An active VIP has no limit. Otherwise a maximum of 2 allows counts of 0 and 1, whatever the
  // type.
  return _vipModel->IsVIPActive() || _perksData.VipPerkUsed() < Game::Instance()->Settings().Remote().VipPerkUsedMax();
}

void PerksCore::SetSlotSelected(PERKS type) {
  // The pick is counted on the table's row, not on the offered card, so that later offers see it.
  // An unknown type changes nothing and raises no event.
  const auto row = std::ranges::find(_slots, type, &PerkSlot::getPerkType);
  if (row == _slots.end()) return;
  (*row)->setWasSelected();
  if ((*row)->isVipPerk()) ++_perksData.vipPerkUsed;
  PerkSelected();
}

void PerksCore::DidSelectInspectPerk() { ++_perksData.questionmarkPerksUsagesCount; }

void PerksCore::DidSelectQuestionmarkPerk() { ++_perksData.questionmarkPerksUsagesCount; }

void PerksCore::DidCompleteLevel() {
  _dependant_perks.clear();
  // Rows that had reached their limit may appear again in the next level.
  for (const auto& row : _slots) row->selectedCount = 0;
}

}  // namespace game
