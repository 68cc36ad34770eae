/*
 * Holds which belt modifications are in force and plays the slot blocker's entrance and exit.
 * Adding looks up a ready-made instance by type, puts it among the active ones, starts its
 * entrance and then places it on the current layout. Removing drops it from the active ones before
 * its exit plays, so its effect on the slot count ends at once. A change of layout is passed on to
 * the active modifications alone.
 */
#include "board/belt/belt_modifications.hpp"

#include <algorithm>

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "board/belt/belt_configurations.hpp"
#include "board/developer_keys.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {
namespace {

constexpr float kSlideTime = 0.35f;

Ref<IBeltModification> LastOfType(const Refs<IBeltModification>& list, BeltModificationType type) {
  const auto found =
      std::find_if(list.rbegin(), list.rend(), [type](const auto& m) { return m->GetModType() == type; });
  return found == list.rend() ? nullptr : *found;
}

}  // namespace

void BeltModification_SlotBlocker::Birth() {
  node().SetActive(true);
  Slide(_parts.deathPoint, _parts.birthPoint, 1);
  The::Sounds().perkBlockSlotAppear.Play();
}

void BeltModification_SlotBlocker::Death() {
  Slide(_parts.birthPoint, _parts.deathPoint, 0);
  // Slide kills this timer, so a Birth that follows a Death within 0.7 s is not hidden by it. The
  // wait is twice the 0.35 s slide, so the picture stays on until slide and fade are over.
  _hiding = After(2 * kSlideTime, [this] { _parts.graphic->node().SetActive(false); });
}

void BeltModification_SlotBlocker::Slide(Vec3 from, Vec3 to, float alpha) {
  Node& picture = _parts.graphic->node();
  _hiding.Kill();
  tween::Kill(picture);
  tween::Kill(_parts.graphic);
  picture.SetActive(true);
  picture.SetLocalPosition(from);
  // The fade starts from the opposite end: Birth passes 1 and starts at 0, Death passes 0 and
  // starts at 1.
  _parts.graphic->color.a = 1 - alpha;
  tween::MoveLocal(picture, to, kSlideTime).Ease(ease::InOutCirc);
  tween::Fade(*_parts.graphic, alpha, kSlideTime);
}

void BeltModification_SlotBlocker::ApplyOnConfiguration(const IBeltConfiguration& layout) {
  // Without layout points the blocker stays where it was.
  if (!layout.Points().empty()) node().SetPosition(layout.Points().back()->position());
}

void BeltModifications::OnUpdate() {
  if (DeveloperKeyPressed("i")) AddModification(BeltModificationType::BLOCKER);
  if (DeveloperKeyPressed("o")) RemoveModification(BeltModificationType::BLOCKER);
}

void BeltModifications::AddModification(BeltModificationType type) {
  const auto modification = LastOfType(_modificationsList, type);
  // At most one modification of a type is active, so a repeated add cannot take a second slot.
  if (!modification || LastOfType(_active, type)) return;
  _active.push_back(modification);
  modification->Birth();
  modification->ApplyOnConfiguration(*configurations->CurrentConfiguration());
}

void BeltModifications::RemoveModification(BeltModificationType type) {
  const auto modification = LastOfType(_active, type);
  if (!modification) return;
  std::erase(_active, modification);
  modification->Death();
}

Refs<IModifyBeltSlots> BeltModifications::GetBeltSlotsModifiers() const {
  Refs<IModifyBeltSlots> modifiers;
  for (const auto& modification : _active) {
    if (auto* modifier = dynamic_cast<IModifyBeltSlots*>(modification.get())) modifiers.emplace_back(modifier);
  }
  return modifiers;
}

void BeltModifications::OnConfigurationTransition(const IBeltConfiguration& layout) {
  for (const auto& modification : _active) modification->ApplyOnConfiguration(layout);
}

}  // namespace game
