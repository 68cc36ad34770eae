// The offer machine: the perk table, the picks of the running level and the two saved counters.
#pragma once

#include <optional>

#include "perks/catalogue/i_perks_core.hpp"
#include "perks/catalogue/perk_table.hpp"

namespace game {

class IResourcesModel;
class IVIPModel;
class PerksData;
struct OfferContext;

class PerksCore final : public Object, public IPerksCore {
 public:
  using PERKS = game::PERKS;
  using PERK_RARITY = game::PERK_RARITY;
  using PerkSlot = game::PerkSlot;
  using PerkSlotsData = game::PerkSlotsData;
  using PerksMachineData = game::PerksMachineData;

  // Reads the remote table, so the root's settings must exist.
  PerksCore(PerksData& perksData, IResourcesModel& resources, IVIPModel& vipModel);
  void UpdateVIPModel(IVIPModel& vipModel) { _vipModel = &vipModel; }

  int VIPPerksCount() const override;
  void DidSelectInspectPerk() override;
  PerkSlots GetRandomSlots(PERKS test_perk, int set_test_index) override;
  bool CanUsePerk(PERKS perk_type) const override;
  void DidCompleteLevel() override;
  void SetSlotSelected(PERKS type) override;
  void DidCompleteStage() override {}
  void DidSelectQuestionmarkPerk() override;

 private:
  OfferContext CurrentContext() const;

  PerksData& _perksData;
  IResourcesModel& _resources;
  IVIPModel* _vipModel;
  PerkSlots _slots;
  std::vector<int> _dependant_perks;
  PremadeQuestionmarkPerks _premadeQuestionmarkPerks;
  std::optional<PremadePerks> _premadePerks;
};

}  // namespace game
