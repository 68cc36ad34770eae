/*
 * Stores a prop's progress under a key made of a prefix, the location and the prop's id, and reads
 * it back. Ownership of the options travels as comma-separated text, which `SetOwned` writes and
 * `Owned` reads.
 */
#include "meta/upgrades/upgrade_save_data.hpp"

#include <fmt/format.h>

#include "core/data/a.hpp"
#include "core/data/saved_json.hpp"
#include "core/text/string_extension.hpp"

namespace game {

namespace {

std::string KeyOf(std::string_view locationId, int upgradeId) {
  // A change to this layout would leave the records already saved out of reach.
  return fmt::format("{}{}{}", A::UPGRADE_DATA_STRING, locationId, upgradeId);
}

}  // namespace

std::optional<Upgrade_Save_Data> Upgrade_Save_Data::Load(std::string_view locationId, int upgradeId) {
  auto record = V::GetRecord<Upgrade_Save_Data>(KeyOf(locationId, upgradeId));
  // With three options, a stored 7 becomes 2 and a stored -1 becomes 0.
  if (record) record->current_custom = std::clamp(record->current_custom, 0, kOptionCount - 1);
  return record;
}

void Upgrade_Save_Data::Save(std::string_view locationId, int upgradeId) const {
  V::SaveRecord(KeyOf(locationId, upgradeId), *this);
}

OwnedOptions Upgrade_Save_Data::Owned() const {
  auto flags = StringExtension::ConvertStringToStringList(customizables_data, ',');
  // The loop below reads one entry per option: "1" is padded to owned, not owned, not owned, and a
  // fourth entry is dropped.
  flags.resize(kOptionCount);
  OwnedOptions owned;
  for (int i = 0; i < kOptionCount; ++i) owned.flags[i] = StringExtension::StringToInt(flags[i]) > 0;
  return owned;
}

void Upgrade_Save_Data::SetOwned(const OwnedOptions& owned) {
  std::vector<std::string> flags;
  for (const bool flag : owned.flags) flags.emplace_back(flag ? "1" : "0");
  customizables_count = kOptionCount;
  customizables_data = StringExtension::ConvertStringListToString(flags, ",");
}

}  // namespace game
