/*
 * Mirrors the unlocked part of the booster bar during the end-level sequence and tells the fliers
 * where a perk's part stands. Show decides which parts appear and, when the whole set is unlocked,
 * starts moving them to the lower screen points. FinishMoving settles that move; until then the
 * backpack's position is only a point on the way. Unlock states are read from Panel_boosters at
 * each call, so its instance must exist.
 */
#include "economy/level_end/end_level_footer.hpp"

#include "economy/level_end/level_rewards.hpp"
#include "economy/level_end/receiver.hpp"
#include "engine/motion/clip_player.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/bar/booster_label.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "perks/boosters/boosters_currency.hpp"

namespace game {
namespace {

constexpr float kFadeTime = 0.06f;
constexpr float kToggleTime = 0.25f;
constexpr float kMoveTime = 0.75f;
constexpr Vec3 kBackpackPunch{-0.1f, 0.5f, -0.1f};
constexpr float kBackpackPunchTime = 0.1f;

bool IsBackpackUnlocked() { return Panel_boosters::Instance->backpackController->isUnlocked; }

}  // namespace

void EndLevelFooter::Show(const LevelRewards& rewards) {
  bool any = IsBackpackUnlocked();
  _parts.footer_backpack->SetActive(any);
  for (const CapsuleFlierPoints& booster : _parts.boosters) {
    const bool unlocked = !IsLockedBooster(booster._perk);
    booster._receiver->node().SetActive(unlocked);
    booster._receiver->Show(rewards.StartValue(booster._perk));
    any = any || unlocked;
  }
  node().SetActive(any);
  Panel_boosters::Instance->FooterPanelToggle(any, kToggleTime);
  _parts.group->alpha = 0;
  tween::Fade(*_parts.group, 1, kFadeTime);
  // A partial set stays where its layout puts it, which is why GetElementTransformPostion makes
  // the same check.
  if (!AreAllElementsUnlocked()) return;

  const Sequence moves(this);
  const auto send = [&](Node& part, PointTag to) {
    moves.Insert(0, tween::Move(part, PointAt(*_parts.screenPoints, to).position(), kMoveTime).Ease(ease::OutQuint));
  };
  send(*_parts.footer_backpack, PointTag::LOWER_LEFT);
  for (const CapsuleFlierPoints& booster : _parts.boosters) send(booster._receiver->node(), booster._tag);
}

void EndLevelFooter::Hide() {
  tween::Fade(*_parts.group, 0, kToggleTime).OnComplete(this, [this] { node().SetActive(false); });
}

bool EndLevelFooter::AreAllElementsUnlocked() const {
  return IsBackpackUnlocked() && std::ranges::none_of(_parts.boosters, IsLockedBooster, &CapsuleFlierPoints::_perk);
}

// A perk that is no booster is not locked, while a booster without a label in the bar is.
bool EndLevelFooter::IsLockedBooster(PERKS perk) {
  const auto booster = Boosters_Currency::PerkToBooster.find(perk);
  return booster != Boosters_Currency::PerkToBooster.end() &&
         std::ranges::none_of(Panel_boosters::Instance->Boosters,
                              [&](const auto& label) { return label->type == booster->second && label->isUnlocked; });
}

Ref<Node> EndLevelFooter::GetElementTransformPostion(PERKS type, Ref<Node> defaultPos) const {
  const auto booster = std::ranges::find(_parts.boosters, type, &CapsuleFlierPoints::_perk);
  // With the full set unlocked, the booster's part has its place at a screen point, which the
  // fliers pass in as the default. Perks that are not in this footer take the default too.
  if (booster == _parts.boosters.end() || AreAllElementsUnlocked()) return defaultPos;
  return booster->_receiver->node();
}

void EndLevelFooter::OpenBackpack() { _parts.backpack_animation->Play("open_backpack_calm"); }

void EndLevelFooter::PunchBackpack() {
  // Ending a punch that is still running restores the scale first; otherwise fliers in quick
  // succession would punch an already stretched node.
  tween::Complete(_parts.footer_backpack);
  tween::PunchScale(*_parts.footer_backpack, kBackpackPunch, kBackpackPunchTime);
}

void EndLevelFooter::CloseBackpack() { _parts.backpack_animation->Play("close_backpack"); }

}  // namespace game
