/*
 * Rewrites dates by position. OrderOf turns a format into a list of elements, and both reading and
 * writing walk that list. ConvertDateFormat splits each text into numbers, picks year, month and
 * day by the old order, then joins them by the new one.
 */
#include "core/utilities/calendar_date.hpp"

#include <array>

#include "core/text/string_extension.hpp"

namespace game {
namespace {

using enum CalendarDateElement;

std::vector<CalendarDateElement> OrderOf(CalendarDateFormat format) {
  switch (format) {
    case CalendarDateFormat::MM_DD_YY:
      return {Month, Day, Year};
    case CalendarDateFormat::DD_MM_YY:
      return {Day, Month, Year};
    case CalendarDateFormat::YY_MM_DD:
      return {Year, Month, Day};
  }
  return {};
}

}  // namespace

std::string CalendarDate::StringConvertIntToDecimal(int number) {
  // Pads to two digits: 7 becomes 07 and 12 stays 12.
  return (number <= 9 ? "0" : "") + std::to_string(number);
}

std::string CalendarDate::GetStringDateByFormat(const CalendarDate& date, CalendarDateFormat format, char separator) {
  std::vector<std::string> parts;
  for (const CalendarDateElement element : OrderOf(format)) {
    // Only month and day are padded; the year keeps its own length.
    parts.push_back(element == Year ? std::to_string(date.year)
                                    : StringConvertIntToDecimal(element == Month ? date.month : date.day));
  }
  // A single char has no terminator, so its length is passed along.
  return StringExtension::ConvertStringListToString(parts, {&separator, 1});
}

int CalendarDate::GetValueFromCalendarDateFormat(const std::vector<int>& date, CalendarDateFormat format,
                                                 CalendarDateElement element) {
  const auto order = OrderOf(format);
  // Stops at the shorter list, so two numbers read as YY_MM_DD give 0 for the day.
  for (std::size_t i = 0; i < std::min(order.size(), date.size()); ++i) {
    if (order[i] == element) return date[i];
  }
  return 0;
}

// Gives one text per input, in the same order. From MM_DD_YY to YY_MM_DD with a short year and a
// slash, 03-17-2024 becomes 24/03/17.
std::vector<std::string> CalendarDate::ConvertDateFormat(const std::vector<std::string>& dates,
                                                         CalendarDateFormat oldFormat, CalendarDateFormat newFormat,
                                                         bool shortYear, char separator) {
  constexpr int kMillennium = 2000;
  std::vector<std::string> converted;
  for (const std::string& text : dates) {
    const std::vector<int> parts = StringExtension::StringToListOfInt(text, '-', true);
    const auto part = [&](CalendarDateElement element) {
      return GetValueFromCalendarDateFormat(parts, oldFormat, element);
    };
    CalendarDate date{part(Year), part(Month), part(Day)};
    // 2024 becomes 24, while 1999 stays whole.
    if (shortYear && date.year > kMillennium) date.year -= kMillennium;
    converted.push_back(GetStringDateByFormat(date, newFormat, separator));
  }
  return converted;
}

}  // namespace game
