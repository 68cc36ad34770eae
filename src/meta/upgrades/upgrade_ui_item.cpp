/*
 * Shows one prop's row and moves it between hidden, popped in and flown away. `is_hidden` limits
 * the entrance to once after each `Hide`, so a call to `Appear` on a visible row does nothing. The
 * scaling is done on `move_target` and not on the row's own node.
 */
#include "meta/upgrades/upgrade_ui_item.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "meta/effects.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "ui/buttons/ui_button.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {

namespace {

constexpr float kStagger = 0.3f;
constexpr float kPopTime = 0.45f;

}  // namespace

void Upgrade_UI_Item::Describe(const Upgrade_Individual_Data& prop) {
  item_id = prop.upgrade_id;
  item_name->SetText(prop.upgrade_name);
  icon->picture = prop.picture;
  button->node().name = "upgrade_" + std::to_string(item_id);
}

void Upgrade_UI_Item::Hide() {
  is_hidden = true;
  // A pop still running would go on to enlarge the row again.
  tween::Kill(move_target);
  move_target->SetLocalScale(0);
}

void Upgrade_UI_Item::Appear() {
  if (!is_hidden || !node().activeSelf()) return;
  is_hidden = false;
  const auto& rows = node().parent()->children();
  // Rows switched off above this one don't count, so they leave no gap in the sequence. With two
  // active rows above, the delay is (2 + 1) * 0.3 = 0.9 seconds.
  const auto above = std::count_if(rows.begin(), rows.begin() + node().siblingIndex(),
                                   [](const Node* row) { return row->activeSelf(); });
  CommonAnimations::PopIn(*move_target, static_cast<float>(above + 1) * kStagger, kPopTime);
}

void Upgrade_UI_Item::Fly_Away() {
  ReplayEffect(dissapear_particle);
  button->node().SetActive(false);
}

void Upgrade_UI_Item::Restore() {
  is_hidden = false;
  tween::Kill(move_target);
  move_target->SetLocalScale(1);
  SetTouchable(true);
  dissapear_particle->SetActive(false);
  button->node().SetActive(true);
}

void Upgrade_UI_Item::SetTouchable(bool touchable) { move_target->GetOrAdd<CanvasGroup>()->blocksTouch = touchable; }

}  // namespace game
