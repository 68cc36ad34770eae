// The local edition of the analytics: one JSON line for each event, in the data folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

class AnalyticsLog {
 public:
  static constexpr char kFile[] = "analytics.jsonl";
  // The full file takes this name, replacing the one before it.
  static constexpr char kOlderFile[] = "analytics.1.jsonl";
  static constexpr std::uintmax_t kMaxBytes = 5'000'000;

  AnalyticsLog();

  void Write(std::string_view name, std::string_view tag, std::vector<int> ints, std::vector<std::string> texts);

  int level = 0;

 private:
  std::uintmax_t _bytes;
  bool _failureShown = false;
};

}  // namespace kit
