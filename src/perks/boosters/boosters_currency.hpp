// The saved store of booster charges and base prices.
#pragma once

#include <map>
#include <optional>

#include "perks/boosters/booster.hpp"
#include "perks/perks.hpp"

namespace game {

class Panel_boosters;

class Boosters_Currency final : public Component {
 public:
  static inline Ref<Boosters_Currency> instance;
  static inline Event<> BoostersChargesCountChanged;
  static const std::map<PERKS, BoosterType> PerkToBooster;

  // Absent in a scene without a booster bar.
  Ref<Panel_boosters> _panelBoosters;

  // A copy of the record as it stands. Without a live store it comes from the saved text.
  static std::optional<Booster> GetBoosterByType(BoosterType type);
  static void UseBooster(BoosterType type);
  // Without `refresh` the bar keeps showing the old count, for a reward that is still on its way there.
  static void Add(BoosterType type, int amount, bool refresh);
  // Tops the booster up to `extraCharges` + 1.
  static void GiveTutorialBoosterCharges(BoosterType type, int extraCharges);
  static void DebugAddBoosters();
  static void Save();

 private:
  void OnCreate() override;
  void LoadInitialBoosters();
  void RefreshBar(bool refresh) const;
  static void ChangeBoosterCharges(Booster& record, int delta);

  BoostersList _boosters;
};

}  // namespace game
