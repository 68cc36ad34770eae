// The local edition of the analytics: one JSON line for each event, in the data folder.
#pragma once

#include <cstdint>
#include <optional>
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

  // Each event is one line of its own, in one write, whatever an earlier run or a failed write left at the file's end.
  void Write(std::string_view name, std::string_view tag, std::vector<int> ints, std::vector<std::string> texts);

  int level = 0;

 private:
  // Whether the file ends where a line does, so that the next line can start there; nothing until the file is read.
  std::optional<bool> _endsLine;
  std::uintmax_t _bytes;
  bool _failureShown = false;
};

}  // namespace kit
