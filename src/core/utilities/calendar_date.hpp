// Dates as texts, in the three orders that the pattern tools use.
#pragma once

#include <string>
#include <vector>

namespace game {

enum class CalendarDateFormat { MM_DD_YY, DD_MM_YY, YY_MM_DD };
enum class CalendarDateElement { Year, Month, Day };

struct CalendarDate {
  static std::string StringConvertIntToDecimal(int number);
  static std::string GetStringDateByFormat(const CalendarDate& date, CalendarDateFormat format, char separator);
  // 0 for an element that the list is too short to hold.
  static int GetValueFromCalendarDateFormat(const std::vector<int>& date, CalendarDateFormat format,
                                            CalendarDateElement element);
  // Reads dates separated by hyphens.
  static std::vector<std::string> ConvertDateFormat(const std::vector<std::string>& dates, CalendarDateFormat oldFormat,
                                                    CalendarDateFormat newFormat, bool shortYear, char separator);

  int year = 0;
  int month = 0;
  int day = 0;
};

}  // namespace game
