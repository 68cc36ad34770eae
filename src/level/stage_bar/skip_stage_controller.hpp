// The paid skip: on the perk pick before a stage that an earlier attempt has beaten, coins jump over that stage.
#pragma once

#include <boost/describe/class.hpp>

#include "level/stage_bar/staginator.hpp"

namespace game {

class Panel_RewardSelection;
class ScenarioRunner;

struct SkipStageSettings {
  std::vector<int> prices;
  // Counted from 1.
  int minLevelToEnableFeature = 0;
};
BOOST_DESCRIBE_STRUCT(SkipStageSettings, (), (prices, minLevelToEnableFeature))

class SkipStageController final : public Actor, public ISkipStageHandlerViewModel {
 public:
  SkipStageController(Ref<Staginator> bar, Ref<Panel_RewardSelection> offer, Ref<ScenarioRunner> runner);

  // Prices go up a step for each earlier attempt that bought a skip.
  void NotifyAboutNewScenarioRun();

  void SkipStage() override;
  int GetSkipPrice() const override;
  bool ShowButton() const override;

 private:
  bool CanSkipNow() const;
  void RememberSkippedStage();
  void PresentNextPick();
  void ShowInApp();

  SkipStageSettings _settings;
  Ref<Staginator> _bar;
  Ref<Panel_RewardSelection> _offer;
  Ref<ScenarioRunner> _runner;
  bool _wasAnyStageSkippedAtThisRun = false;
  int _basePriceIndex = 0;
};

}  // namespace game
