// Single keys of the preference store. A write reaches the disk with the next `IData::Save`.
#pragma once

#include <string>
#include <string_view>

#include "core/data/a.hpp"

namespace game::V {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
// For levels and tallies: a damaged one is held to a range in which arithmetic on it is safe.
int GetCount(std::string_view key);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void Save(std::string_view key, int value);
void Save(std::string_view key, float value);
void Save(std::string_view key, std::string_view value);
void Remove(std::string_view key);
// For a value that could be used only in part: told once, and the store keeps its file aside before replacing it.
void ReportUnreadable(std::string_view key, std::string_view problem);

// Sets the wallet to its starting amounts, once in a player's life.
void InitialValuesOnFirstLaunch();

}  // namespace game::V
