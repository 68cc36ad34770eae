/*
 * Parses integers, splits and joins lists, and replaces parts of texts. Every number goes through
 * TryParseLong, which reports bad input as an empty optional, and the StringToInt functions and
 * the list parser turn that into 0.
 */
#include "core/text/string_extension.hpp"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <utility>

namespace game::StringExtension {

std::optional<std::int64_t> TryParseLong(std::string_view number) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  // For a blank text the search returns npos, and the cap at size leaves an empty view instead of
  // removing more than there is.
  number.remove_prefix(std::min(number.find_first_not_of(kWhiteSpace), number.size()));
  // On an empty view npos + 1 wraps to 0, so the view stays empty and the parse below fails.
  number = number.substr(0, number.find_last_not_of(kWhiteSpace) + 1);
  // from_chars takes a minus but no plus, so the plus is removed here. "+-5" keeps its plus and is
  // rejected instead of being read as -5.
  if (number.starts_with('+') && !number.starts_with("+-")) number.remove_prefix(1);

  std::int64_t value = 0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  // Stopping before the end rejects "12a", and a value beyond 64 bits comes back as an error.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<int> TryParseInt(std::string_view number) {
  const auto value = TryParseLong(number);
  // 3000000000 fits in 64 bits but not in a 32-bit int, so it gives no value instead of a
  // truncated one.
  if (!value || !std::in_range<int>(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

int StringToInt(std::string_view number) { return TryParseInt(number).value_or(0); }

int StringToInt(std::string_view number, std::string_view stringToRemove) {
  return StringToInt(Replace(number, stringToRemove, {}));
}

std::vector<int> StringToListOfInt(std::string_view toSplit, char charToSplit, bool removeSpace) {
  std::string text(toSplit);
  // With ',' as the separator, "1,2-3" gives 1, 2, 3, while "-5" gives 0, 5 because the piece
  // before the hyphen is empty.
  std::ranges::replace(text, charToSplit, '-');
  if (removeSpace) std::erase(text, ' ');
  std::vector<int> numbers;
  for (const std::string& piece : ConvertStringToStringList(text, '-')) numbers.push_back(StringToInt(piece));
  return numbers;
}

std::vector<std::string> ConvertStringToStringList(std::string_view text, char separator) {
  // Starting with one piece keeps back() valid and makes an empty text yield one empty piece.
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

std::string ConvertStringListToString(const std::vector<std::string>& list, std::string_view separator) {
  return fmt::format("{}", fmt::join(list, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty search text would match at 0 forever, hence the check. The search goes on behind each
  // match, so replacing "a" with "aa" still ends.
  for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
  constexpr std::size_t kLength = 3;
  std::string result;
  while (!text.empty()) {
    const bool braced = text.size() >= kLength && text[0] == '{' && text[2] == '}';
    // Only one digit is recognised, so "{12}" is copied letter by letter, as is an index with no
    // value.
    const int index = braced && text[1] >= '0' && text[1] <= '9' ? text[1] - '0' : -1;
    if (index >= 0 && index < std::ssize(values)) {
      result += values[index];
      text.remove_prefix(kLength);
    } else {
      result += text.front();
      text.remove_prefix(1);
    }
  }
  return result;
}

}  // namespace game::StringExtension
