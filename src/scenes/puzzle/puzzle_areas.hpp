// The puzzle scene is put together area by area, in this order. Each leaves here what later ones wire themselves to.
#pragma once

#include "board/board_layout.hpp"
#include "ui/frame/actions_list.hpp"
#include "ui/frame/screen_frame.hpp"

namespace game {

class Loader_PuzzleScene;
class Panel_PuzzleQuit;
class Panel_Reward;
class Panel_TableIsFull;
class ScenarioRunner;
class StartPuzzle;

struct PuzzleScene {
  // The header and the stage bar take the top of the safe area, the booster bar its bottom.
  static constexpr float kHeaderHeight = 330;
  static constexpr float kFooterHeight = 290;

  Ref<Loader_PuzzleScene> loader;
  ScreenFrame frame;

  PlayingField field;

  Ref<ScenarioRunner> runner;
  Ref<StartPuzzle> spawner;
  HotKeyList hotKeys;

  Ref<Panel_Reward> rewardPanel;
  Ref<Panel_TableIsFull> tableIsFull;
  Ref<Panel_PuzzleQuit> quitPanel;
};

void AddBoardArea(PuzzleScene& scene);
void AddLevelArea(PuzzleScene& scene);
void AddEconomyArea(PuzzleScene& scene);
void AddPerksArea(PuzzleScene& scene);
void AddTutorialArea(PuzzleScene& scene);
void AddShopArea(PuzzleScene& scene);
void AddToolsArea(PuzzleScene& scene);

}  // namespace game
