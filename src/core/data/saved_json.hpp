// Records kept in the preference store as JSON texts.
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <vector>

#include "core/data/v.hpp"
#include "core/logger.hpp"
#include "engine/data/records.hpp"

namespace game::V {
namespace detail {

// A member that cannot be read keeps what `value` holds and is noted; the others are still taken, also inside the
// records that it holds. Answers whether anything was taken.
template <class T>
bool ReadWhatCanBeRead(const engine::Json& json, T& value, std::vector<std::string>& problems) {
  try {
    if constexpr (boost::describe::has_describe_members<T>::value && !requires { value.ReadFrom(json); }) {
      if (json.kind() == engine::Json::Kind::Null) return false;
      bool taken = false;
      for (const auto& [key, member] : json.Members()) {
        engine::detail::ForEachField<T>([&](auto field) {
          if (key == field.name) taken = ReadWhatCanBeRead(member, value.*field.pointer, problems) || taken;
        });
      }
      return taken;
    } else {
      T read = value;
      engine::ReadInto(json, read);
      value = std::move(read);
      return true;
    }
  } catch (const engine::JsonError& error) {
    problems.emplace_back(error.what());
    return false;
  }
}

}  // namespace detail

// A text that does not parse, or of which no member can be read, counts as absent. Either that or a member that cannot
// be read is reported once, and the store keeps the value aside before it is saved over.
template <class T>
std::optional<T> GetRecord(std::string_view key) {
  const std::string text = GetString(key);
  if (text.empty() || text == "null") return std::nullopt;
  std::vector<std::string> problems;
  std::optional<T> record;
  try {
    const engine::Json json = engine::Json::Parse(text);
    if (json.kind() == engine::Json::Kind::Null) json.Fail("is null");
    if constexpr (boost::describe::has_describe_members<T>::value) {
      if (json.kind() != engine::Json::Kind::Object) json.Fail("is not a record");
    }
    if (!detail::ReadWhatCanBeRead(json, record.emplace(), problems) && !problems.empty()) {
      throw engine::JsonError(fmt::format("{}", fmt::join(problems, "; ")));
    }
  } catch (const engine::JsonError& error) {
    ReportUnreadable(key, fmt::format("Saved \"{}\" is damaged and is ignored: {}", key, error.what()));
    return std::nullopt;
  }
  if (!problems.empty()) {
    ReportUnreadable(
        key, fmt::format("Saved \"{}\" is damaged, and the rest of it is used: {}", key, fmt::join(problems, "; ")));
  }
  return record;
}

template <class T>
void SaveRecord(std::string_view key, const T& record) {
  Save(key, engine::ToJson(record));
}

}  // namespace game::V
