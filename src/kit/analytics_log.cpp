#include "kit/analytics_log.hpp"

#include <fmt/format.h>

#include "engine/data/records.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/errors.hpp"

namespace kit {
namespace {

struct Line {
  std::int64_t time;
  std::string name;
  int level;
  std::string tag;
  std::vector<int> ints;
  std::vector<std::string> texts;
};
BOOST_DESCRIBE_STRUCT(Line, (), (time, name, level, tag, ints, texts))

}  // namespace

AnalyticsLog::AnalyticsLog() : _bytes(engine::services().files.Size(kFile).value_or(0)) {
  if (_bytes == 0) _endsLine = true;
}

void AnalyticsLog::Write(std::string_view name, std::string_view tag, std::vector<int> ints,
                         std::vector<std::string> texts) {
  const Line line{
      engine::clocks::UnixSeconds(), std::string(name), level, std::string(tag), std::move(ints), std::move(texts)};
  std::string text = engine::ToJson(line) + '\n';
  engine::IFiles& files = engine::services().files;
  if (_bytes + text.size() > kMaxBytes && files.Rename(kFile, kOlderFile)) {
    _bytes = 0;
    _endsLine = true;
  }
  if (!_endsLine) {
    // An unreadable file is taken to end inside a line: an empty line costs a reader nothing, a joined one an event.
    const std::optional<std::string> old = files.Read(kFile);
    _endsLine = old && (old->empty() || old->ends_with('\n'));
  }
  if (!*_endsLine) text.insert(text.begin(), '\n');

  if (files.Append(kFile, text)) {
    _bytes += text.size();
    _endsLine = true;
    return;
  }
  // Part of the line may have been written.
  const std::uintmax_t bytes = files.Size(kFile).value_or(0);
  if (std::exchange(_bytes, bytes) != bytes) _endsLine = bytes == 0 ? std::optional(true) : std::nullopt;
  if (!std::exchange(_failureShown, true)) {
    // The error channel ends in this very file, so stderr is all that is left.
    engine::WriteErrorLine("Cannot write {}: analytics events are being lost", kFile);
  }
}

}  // namespace kit
