#include "engine/widgets/canvas.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "scenes/menu/menu_areas.hpp"
#include "tutorial/hints/coroutine_animations.hpp"
#include "tutorial/hints/masked_overlay.hpp"
#include "tutorial/tooltips/tooltip_eye_toggle.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "tutorial/upgrades/condition_upgrade_tutorial.hpp"

namespace game {

void AddMenuTutorial(const MenuScene& scene) {
  // Asked last, since passing it reports that the player has set off.
  constexpr int kTutorialGuardPriority = -1;

  BuildSpotlight(SceneRoot());
  BuildFingers(SceneRoot());
  BuildTooltips(SceneRoot());
  scene.upgrades->eye_button_on->Add<TooltipEyeToggle>();

  scene.playButton.Guard<Condition_UpgradeTutorial>(kTutorialGuardPriority);
  // The spotlight lifts them above the dimming.
  for (const auto& button : {scene.playButton.root, scene.upgradeButton.root}) {
    button->GetOrAdd<Canvas>()->overrideSorting = false;
  }
}

}  // namespace game
