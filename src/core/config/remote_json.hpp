// The one way to parse a remote JSON text, so that a damaged document can never stop the game.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/config/remote_bounds.hpp"
#include "engine/data/records.hpp"
#include "kit/pellora.hpp"

namespace game {

// A text or a number that cannot be used, through `Logger::Error`, once a run for each key.
void ReportDamagedRemote(std::string_view key, std::string_view problem);

// A text that is too long, does not parse, holds a number or a text out of its key's bounds, or whose record `isUsable`
// refuses, is reported and the key's built-in text is read:
// `ReadRemoteJson<Prices>("playon_prices_table", [](const Prices& prices) { return !prices.values.empty(); })`.
template <class T>
T ReadRemoteJson(std::string_view key, const std::function<bool(const T&)>& isUsable = {}) {
  std::string problem = "it has too few entries or a value out of range";
  std::optional<T> record;
  const std::string& text = kit::Pellora::gameConfig().Text(key);
  if (auto tooLong = TooLong(key, text)) {
    problem = std::move(*tooLong);
  } else if (const auto json = engine::TryFromJson<engine::Json>(text, &problem)) {
    if (auto outside = OutOfBounds(key, *json)) {
      problem = std::move(*outside);
    } else {
      try {
        record = engine::ReadRecord<T>(*json);
      } catch (const engine::JsonError& error) {
        problem = error.what();
      }
    }
  }
  if (record && (!isUsable || isUsable(*record))) return std::move(*record);
  ReportDamagedRemote(key, problem);
  return engine::FromJson<T>(kit::Pellora::builtInConfig().Text(key), std::string(key));
}

}  // namespace game
