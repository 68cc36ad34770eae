/*
 * Gives the default effect, which does nothing and lets any step proceed, and the background
 * changes that handicaps share.
 */
#include "perks/effects/perk_effect.hpp"

#include "board/background/puzzle_background.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "perks/effects/perks_library.hpp"

namespace game {

PerkAction Perk_Effect::GetEffect() const {
  return [](int /*value*/, const Action& /*onSuccess*/) {};
}

PerkCheck Perk_Effect::IsValid() const { return RunIfSet; }

void RunIfSet(const Action& step) {
  if (step) step();
}

void ShowHandicap() { Puzzle_Background::instance->SetBackground(BackgroundType::negative); }

void ShowHandicapEnded(float delay) {
  // The stage is read when the delay ends. With three playable stages, 2 brings the positive
  // background back and 3 leaves it.
  PerksLibrary::Later(delay, [] {
    const auto runner = ScenarioRunner::Instance;
    if (runner->PlayableStage() < runner->PlayableStagesCount()) Puzzle_Background::SetPositiveBackground();
  });
}

}  // namespace game
