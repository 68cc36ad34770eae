// Records kept in the preference store as JSON texts.
#pragma once

#include <fmt/format.h>

#include "core/data/v.hpp"
#include "core/logger.hpp"
#include "engine/data/records.hpp"

namespace game::V {

// A text that does not parse is reported and counts as absent.
template <class T>
std::optional<T> GetRecord(std::string_view key) {
  const std::string text = GetString(key);
  if (text.empty() || text == "null") return std::nullopt;
  std::string problem;
  auto record = engine::TryFromJson<T>(text, &problem);
  if (!record) Logger::Error(fmt::format("Saved \"{}\" is damaged and is ignored: {}", key, problem));
  return record;
}

template <class T>
void SaveRecord(std::string_view key, const T& record) {
  Save(key, engine::ToJson(record));
}

}  // namespace game::V
