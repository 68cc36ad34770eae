/*
 * Makes one layout of the list current and runs a swap in two steps: the old layout switches out,
 * then the new one switches in and the slots and modifications follow. _current changes before the
 * animation starts, so the callback compares it with its own target and does nothing if they
 * differ.
 */
#include "board/belt/belt_configurations.hpp"

#include "board/belt/belt_modifications.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/developer_keys.hpp"

namespace game {

void BeltConfigurations::OnUpdate() {
  if (DeveloperKeyPressed("l")) SetConfiguration(BeltConfigType::NORMAL);
  if (DeveloperKeyPressed("k")) SetConfiguration(BeltConfigType::EXTENDED);
}

Ref<IBeltConfiguration> BeltConfigurations::CurrentConfiguration() {
  if (!_current) SetConfiguration(BeltConfigType::NORMAL);
  return _current;
}

Ref<IBeltConfiguration> BeltConfigurations::GetConfigurationByType(BeltConfigType type) const {
  Ref<IBeltConfiguration> found;
  for (const auto& layout : configurationsList) {
    if (layout->GetConfigType() == type) found = layout;
  }
  return found;
}

Ref<IBeltModifications> BeltConfigurations::BeltModifications() const { return modifications; }

void BeltConfigurations::SetConfiguration(BeltConfigType type) {
  const auto next = GetConfigurationByType(type);
  if (!next || next == _current) return;
  const auto old = std::exchange(_current, next);
  // The first layout has nothing to replace, so it is set up without a sweep.
  if (!old) return next->Initial();
  old->SwitchOut([this, next] {
    // Another switch, or a reset, may have overtaken this one.
    if (_current == next) FinishSwitch();
  });
}

void BeltConfigurations::FinishSwitch() {
  const auto belt = node().GetInParents<TilesBelt>();
  _current->SwitchIn([belt] { belt->OnBeltFilled(); });
  _current->AlignBeltSlotPoints(belt->_slots);
  modifications->OnConfigurationTransition(*_current);
}

void BeltConfigurations::ClearConfiguration() {
  // Emptying _current also makes a pending switch fail its check, so it cannot bring a layout
  // back.
  if (const auto old = std::exchange(_current, {})) old->Disable();
}

}  // namespace game
