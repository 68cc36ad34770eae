#include "platform/storage/preference_store.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <limits>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>
#include <utility>

#include "platform/storage/remains.hpp"

namespace platform {
namespace {

using storage::DatabaseError;
using storage::ReadRemains;
using storage::Remains;
using storage::Statement;
using storage::ValueOf;

// Long enough to outlast a tool that is reading the file.
constexpr int kBusyMilliseconds = 200;
// Of the keys that a damaged file lost, those named in its report.
constexpr std::size_t kMostLostKeysNamed = 20;

std::string_view KindName(const PreferenceStore::Value& value) {
  constexpr std::array<std::string_view, std::variant_size_v<PreferenceStore::Value>> kNames{
      "nothing readable", "a whole number", "a real number", "a text"};
  return kNames.at(value.index());
}

std::string Quoted(const std::vector<std::string>& keys, std::size_t most) {
  const std::size_t named = std::min(keys.size(), most);
  return fmt::format("\"{}\"{}", fmt::join(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(named), "\", \""),
                     named < keys.size() ? " and more" : "");
}

// The draft reaches the disk before it takes the name, so that a crash leaves the old file or the whole new one.
std::optional<std::string> CopyWhole(const std::filesystem::path& from, const std::filesystem::path& to) {
  const std::filesystem::path draft = to.string() + ".part";
  std::error_code error;
  std::filesystem::copy_file(from, draft, std::filesystem::copy_options::overwrite_existing, error);
  if (!error) {
    const int file = open(draft.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0 || fsync(file) != 0) error.assign(errno, std::generic_category());
    if (file >= 0) close(file);
  }
  if (!error) std::filesystem::rename(draft, to, error);
  if (!error) return std::nullopt;
  std::error_code ignored;
  std::filesystem::remove(draft, ignored);
  return error.message();
}

std::string NextAsideName(const std::filesystem::path& file) {
  std::string aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  return aside;
}

}  // namespace

void PreferenceStore::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
  try {
    Load(true);
  } catch (const DatabaseError& error) {
    if (!error.MeansDamage()) throw std::runtime_error(fmt::format("cannot open {}: {}", _file.string(), error.what()));
    Salvage(error.what());
  }
}

std::filesystem::path PreferenceStore::LaunchCopyOf(const std::filesystem::path& file) {
  return file.string() + ".launch";
}

void PreferenceStore::Load(bool keepLaunchCopy) {
  sqlite3* database = nullptr;
  const int status = sqlite3_open(_file.c_str(), &database);
  _database.reset(database);
  _values.clear();
  if (status != SQLITE_OK) throw DatabaseError(status, sqlite3_errstr(status));
  sqlite3_busy_timeout(database, kBusyMilliseconds);

  if (Statement check(database, "PRAGMA integrity_check(1)"); !check.NextRow() || check.Text(0) != "ok") {
    throw DatabaseError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
  }
  Statement(database, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)").Run();
  for (Statement rows(database, "SELECT key, value FROM preferences"); rows.NextRow();) {
    _values[rows.Text(0)] = ValueOf(rows, 1);
  }
  // An empty store says nothing that a copy could give back, and may stand where a lost one was.
  if (!keepLaunchCopy || _values.empty()) return;
  // A journal left by a removal from the old copy would be played back into the new one.
  std::error_code ignored;
  std::filesystem::remove(LaunchCopyOf(_file).string() + "-journal", ignored);
  if (const auto problem = CopyWhole(_file, LaunchCopyOf(_file))) {
    _problems.push_back(
        fmt::format("{} could not be copied to {}: {}", _file.string(), LaunchCopyOf(_file).string(), *problem));
  }
}

void PreferenceStore::Salvage(std::string_view reason) {
  Remains found;
  if (_database) found = ReadRemains(_database.get());
  const std::size_t readable = found.rows.size();
  const std::string aside = MoveAside();
  Load(false);
  // A key that the store's index or table shows to be gone was removed since the launch copy was made.
  const std::vector<std::string> fromCopy =
      TakeLostRowsFromLaunchCopy(found.rows, found.indexed.keys, !found.indexed.whole && !found.tableWhole);
  std::string report = fmt::format("{} is damaged ({}). It is kept as {}", _file.string(), reason, aside);
  if (found.rows.empty()) {
    _problems.push_back(report + ", and a new one is started.");
    return;
  }

  std::vector<std::string> lost;
  for (const std::string& key : found.indexed.keys) {
    if (!found.rows.contains(key)) lost.push_back(key);
  }
  report += ", and the new one starts with ";
  if (readable > 0) report += fmt::format("the {} entries that could still be read", readable);
  if (readable > 0 && !fromCopy.empty()) report += " and ";
  if (!fromCopy.empty()) {
    report +=
        fmt::format("the {} {}that it lost, as they stood at the last launch (from {}): {}", fromCopy.size(),
                    readable > 0 ? "" : "entries ", LaunchCopyOf(_file).string(), Quoted(fromCopy, fromCopy.size()));
  }
  report += ". ";
  if (!lost.empty()) {
    report +=
        fmt::format("These {} could not{}: {}{}.", lost.size(), fromCopy.empty() ? "" : ", nor taken from the copy",
                    Quoted(lost, kMostLostKeysNamed), found.indexed.whole ? "" : ", nor perhaps others");
  } else if (fromCopy.empty()) {
    report += found.indexed.whole ? "Every entry that its index lists was read."
                                  : "Any others that it held could not be read.";
  } else {
    report += found.indexed.whole ? "Every other entry that its index lists was read."
                                  : "Any others that it held since the last launch are lost.";
  }
  _problems.push_back(std::move(report));

  for (const auto& [key, value] : found.rows) _changed.insert(key);
  _values = std::move(found.rows);
  _rebuilt = true;
  if (const auto problem = Flush()) _problems.push_back(*problem);
}

std::vector<std::string> PreferenceStore::TakeLostRowsFromLaunchCopy(Rows& rows, const std::vector<std::string>& listed,
                                                                     bool mayHoldUnlisted) const {
  const std::filesystem::path copyFile = LaunchCopyOf(_file);
  std::vector<std::string> taken;
  if (!std::filesystem::exists(copyFile)) return taken;
  sqlite3* opened = nullptr;
  sqlite3_open_v2(copyFile.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
  const std::unique_ptr<sqlite3, Closer> copy(opened);
  if (!copy) return taken;
  // The copy may be damaged too: what it still holds is used, and only where the store has nothing.
  for (auto& [key, value] : ReadRemains(copy.get()).rows) {
    if (rows.contains(key)) continue;
    if (!mayHoldUnlisted && !std::ranges::binary_search(listed, key)) continue;
    taken.push_back(key);
    rows.emplace(key, std::move(value));
  }
  return taken;
}

std::string PreferenceStore::MoveAside() {
  _database.reset();
  const std::string aside = NextAsideName(_file);
  std::filesystem::rename(_file, aside);
  return aside;
}

std::optional<std::string> PreferenceStore::KeepAsideUnreadable() {
  const std::string aside = NextAsideName(_file);
  if (const auto problem = CopyWhole(_file, aside)) {
    return fmt::format("{} could not be kept aside before saving over what could not be read of it: {}", _file.string(),
                       *problem);
  }
  _problems.push_back(
      fmt::format("{} is kept as {} before what could not be read of it is saved over.", _file.string(), aside));
  _unkept.clear();
  return std::nullopt;
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : &found->second;
}

void PreferenceStore::Unreadable(std::string_view key, std::string_view problem) const {
  // Until a flush replaces it, the file holds what could not be read.
  if (!_changed.contains(key)) _unkept.emplace(key);
  if (_misreadKeys.emplace(key).second) _problems.emplace_back(problem);
}

void PreferenceStore::ReportKind(std::string_view key, const Value& value, std::string_view wanted,
                                 std::string_view used) const {
  Unreadable(key, fmt::format("The saved \"{}\" holds {} where {} belongs, and {} is used instead.", key,
                              KindName(value), wanted, used));
}

void PreferenceStore::ReportRange(std::string_view key, std::string_view number, std::string_view used) const {
  Unreadable(key, fmt::format("The saved \"{}\" holds {}, beyond the numbers that it can hold, and {} is used instead.",
                              key, number, used));
}

namespace {

// The number that a text spells out, and nothing else: no sign of plus, no space, no unit.
template <class Number>
std::optional<Number> Spelled(const std::string& text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const Value* value = Find(key);
  if (!value) return fallback;
  std::optional<std::int64_t> whole;
  if (const auto* number = std::get_if<std::int64_t>(value)) whole = *number;
  if (const auto* text = std::get_if<std::string>(value)) whole = Spelled<std::int64_t>(*text);
  if (whole) {
    if (std::in_range<int>(*whole)) return static_cast<int>(*whole);
    ReportRange(key, fmt::format("the whole number {}", *whole), std::to_string(fallback));
    return fallback;
  }
  // Within the range of int, a double holds every whole number exactly.
  const auto* real = std::get_if<double>(value);
  if (real && std::trunc(*real) == *real && *real >= std::numeric_limits<int>::min() &&
      *real <= std::numeric_limits<int>::max()) {
    return static_cast<int>(*real);
  }
  ReportKind(key, *value, "a whole number", std::to_string(fallback));
  return fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const Value* value = Find(key);
  if (!value) return fallback;
  std::optional<double> real;
  if (const auto* number = std::get_if<double>(value)) real = *number;
  if (const auto* text = std::get_if<std::string>(value)) {
    real = Spelled<double>(*text);
    if (!real && Spelled<std::int64_t>(*text)) real = static_cast<double>(*Spelled<std::int64_t>(*text));
  }
  if (real) {
    if (std::abs(*real) <= std::numeric_limits<float>::max()) return static_cast<float>(*real);
    ReportRange(key, fmt::format("the real number {}", *real), fmt::format("{}", fallback));
    return fallback;
  }
  // Beyond 2^24 only some whole numbers are floats; the bound keeps the way back defined.
  constexpr double kBeyondFloats = 0x1p62;
  const auto* whole = std::get_if<std::int64_t>(value);
  if (whole) {
    const auto single = static_cast<float>(*whole);
    if (std::abs(double{single}) < kBeyondFloats && static_cast<std::int64_t>(single) == *whole) return single;
  }
  ReportKind(key, *value, "a real number", fmt::format("{}", fallback));
  return fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const Value* value = Find(key);
  if (!value) return std::string(fallback);
  if (const auto* text = std::get_if<std::string>(value)) return *text;
  ReportKind(key, *value, "a text", fmt::format("\"{}\"", fallback));
  return std::string(fallback);
}

void PreferenceStore::Set(std::string_view key, Value value) {
  const auto found = _values.find(key);
  if (found != _values.end() && found->second == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  _changed.emplace(key);
}

void PreferenceStore::Remove(std::string_view key) {
  if (_values.erase(std::string(key)) > 0) _changed.emplace(key);
}

void PreferenceStore::RemoveAll() {
  for (const auto& [key, value] : _values) _changed.insert(key);
  _values.clear();
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_values.size());
  for (const auto& [key, value] : _values) keys.push_back(key);
  return keys;
}

std::optional<std::string> PreferenceStore::Flush() {
  if (_changed.empty()) return std::nullopt;
  if (std::ranges::any_of(_changed, [this](const std::string& key) { return _unkept.contains(key); })) {
    if (auto problem = KeepAsideUnreadable()) return problem;
  }
  std::vector<std::string> removed;
  try {
    removed = Commit();
  } catch (const DatabaseError& error) {
    // Fails harmlessly where SQLite has already rolled back.
    sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return fmt::format("cannot save {}: {}", _file.string(), error.what());
  }
  _changed.clear();
  if (!removed.empty()) ForgetInLaunchCopy(removed);
  return std::nullopt;
}

std::vector<std::string> PreferenceStore::Commit() {
  std::vector<std::string> removed;
  Statement(_database.get(), "BEGIN IMMEDIATE").Run();
  Statement write(_database.get(), "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
  Statement erase(_database.get(), "DELETE FROM preferences WHERE key = ?");
  for (const std::string& key : _changed) {
    const auto found = _values.find(key);
    Statement& statement = found == _values.end() ? erase : write;
    statement.Bind(1, key);
    if (found != _values.end()) {
      std::visit([&write](const auto& value) { write.Bind(2, value); }, found->second);
    } else {
      removed.push_back(key);
    }
    statement.Run();
  }
  Statement(_database.get(), "COMMIT").Run();
  return removed;
}

// A removed key stays removed: were the store damaged later, the copy must not bring back, say, a transaction that has
// since been finished. The copy is otherwise left as it was read.
void PreferenceStore::ForgetInLaunchCopy(const std::vector<std::string>& removed) const {
  const std::filesystem::path copyFile = LaunchCopyOf(_file);
  if (!std::filesystem::exists(copyFile)) return;
  sqlite3* opened = nullptr;
  sqlite3_open_v2(copyFile.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  const std::unique_ptr<sqlite3, Closer> copy(opened);
  if (!copy) return;
  // A damaged copy is left alone; the salvage reads it with care.
  try {
    sqlite3_busy_timeout(copy.get(), kBusyMilliseconds);
    Statement(copy.get(), "BEGIN IMMEDIATE").Run();
    Statement erase(copy.get(), "DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : removed) {
      erase.Bind(1, key);
      erase.Run();
    }
    Statement(copy.get(), "COMMIT").Run();
  } catch (const DatabaseError&) {
    sqlite3_exec(copy.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

}  // namespace platform
