// Numbers and lists kept inside stored and remote texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::StringExtension {

// Decimal, with an optional sign and surrounding white space.
std::optional<int> TryParseInt(std::string_view number);
std::optional<std::int64_t> TryParseLong(std::string_view number);
// 0 when the text is not an integer.
int StringToInt(std::string_view number);
int StringToInt(std::string_view number, std::string_view stringToRemove);
// A hyphen always separates too, so there are no negative numbers.
std::vector<int> StringToListOfInt(std::string_view toSplit, char charToSplit, bool removeSpace);
// Keeps empty pieces and trims nothing.
std::vector<std::string> ConvertStringToStringList(std::string_view text, char separator);
std::string ConvertStringListToString(const std::vector<std::string>& list, std::string_view separator);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Puts the values in place of {0}, {1}... and leaves every other brace as it stands: safe on remote texts.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values);

}  // namespace game::StringExtension
