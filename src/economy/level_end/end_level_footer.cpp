#include "economy/level_end/end_level_footer.hpp"

#include "economy/level_end/level_rewards.hpp"
#include "economy/level_end/receiver.hpp"
#include "engine/motion/clip_player.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/bar/booster_label.hpp"
#include "perks/bar/panel_boosters.hpp"

namespace game {
namespace {

constexpr float kFadeTime = 0.06f;
constexpr float kToggleTime = 0.25f;
constexpr float kMoveTime = 0.75f;
constexpr Vec3 kBackpackPunch{-0.1f, 0.5f, -0.1f};
constexpr float kBackpackPunchTime = 0.1f;

bool IsUnlocked(BoosterType type) {
  return Panel_boosters::Instance && std::ranges::any_of(Panel_boosters::Instance->Boosters, [type](const auto& label) {
           return label->type == type && label->isUnlocked;
         });
}

bool IsBackpackUnlocked() { return Panel_boosters::Instance && Panel_boosters::Instance->backpackController->isUnlocked; }

}  // namespace

Node& PointAt(const ScreenPoints& points, PointTag tag) {
  Ref<Node> found;
  points.GetPoint(tag, [&found](const ScreenPoint& point) { found = point._point; });
  return *found;
}

void EndLevelFooter::Show(const LevelRewards& rewards) {
  bool any = IsBackpackUnlocked();
  _parts.backpack->SetActive(any);
  for (const BoosterPart& booster : _parts.boosters) {
    const bool unlocked = IsUnlocked(booster.type);
    booster.counter->node().SetActive(unlocked);
    booster.counter->Show(rewards.StartValue(booster.perk));
    any = any || unlocked;
  }
  node().SetActive(any);
  if (Panel_boosters::Instance) Panel_boosters::Instance->FooterPanelToggle(any, kToggleTime);
  _parts.group->alpha = 0;
  tween::Fade(*_parts.group, 1, kFadeTime);
  if (!AreAllElementsUnlocked()) return;

  const Sequence moves(this);
  const auto send = [&](Node& part, PointTag to) {
    moves.Insert(0, tween::Move(part, PointAt(*_parts.points, to).position(), kMoveTime).Ease(ease::OutQuint));
  };
  send(*_parts.backpack, PointTag::LOWER_LEFT);
  for (const BoosterPart& booster : _parts.boosters) send(booster.counter->node(), booster.point);
}

void EndLevelFooter::Hide() {
  tween::Fade(*_parts.group, 0, kToggleTime).OnComplete(this, [this] { node().SetActive(false); });
}

bool EndLevelFooter::AreAllElementsUnlocked() const {
  return IsBackpackUnlocked() && std::ranges::all_of(_parts.boosters, IsUnlocked, &BoosterPart::type);
}

Ref<Receiver> EndLevelFooter::CounterOf(PERKS perk) const {
  const auto found = std::ranges::find(_parts.boosters, perk, &BoosterPart::perk);
  return found != _parts.boosters.end() && IsUnlocked(found->type) ? found->counter : nullptr;
}

void EndLevelFooter::OpenBackpack() { _parts.backpackAnimation->Play("open_backpack_calm"); }

void EndLevelFooter::PunchBackpack() {
  tween::Complete(_parts.backpack);
  tween::PunchScale(*_parts.backpack, kBackpackPunch, kBackpackPunchTime);
}

void EndLevelFooter::CloseBackpack() { _parts.backpackAnimation->Play("close_backpack"); }

}  // namespace game
