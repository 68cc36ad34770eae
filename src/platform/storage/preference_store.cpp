#include "platform/storage/preference_store.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <limits>
#include <sqlite3.h>
#include <stdexcept>
#include <utility>

#include "platform/storage/remains.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using storage::CopyWhole;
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
      "nothing readable", "a whole number", "a real number", "a text", "raw bytes"};
  return kNames.at(value.index());
}

std::string Quoted(const std::vector<std::string>& keys, std::size_t most) {
  const std::size_t named = std::min(keys.size(), most);
  return fmt::format("\"{}\"{}", fmt::join(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(named), "\", \""),
                     named < keys.size() ? " and more" : "");
}

fs::path Beside(const fs::path& file, std::string_view suffix) { return file.string() + std::string(suffix); }

// The damaged files kept aside, by their numbers.
std::map<int, fs::path> AsideFiles(const fs::path& file) {
  std::map<int, fs::path> found;
  const std::string prefix = file.filename().string() + ".damaged-";
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    int number = 0;
    const char* digits = name.data() + prefix.size();
    const auto [end, failed] = std::from_chars(digits, name.data() + name.size(), number);
    if (failed == std::errc() && end == name.data() + name.size() && number > 0) found.emplace(number, entry.path());
  }
  return found;
}

fs::path NextAsideName(const fs::path& file) {
  const std::map<int, fs::path> taken = AsideFiles(file);
  return Beside(file, fmt::format(".damaged-{}", taken.empty() ? 1 : taken.rbegin()->first + 1));
}

// Read and write, so that a journal left by a write that was cut short is played back first.
std::unique_ptr<sqlite3, void (*)(sqlite3*)> OpenOther(const fs::path& file) {
  sqlite3* opened = nullptr;
  sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  if (opened) sqlite3_busy_timeout(opened, kBusyMilliseconds);
  return {opened, [](sqlite3* database) { sqlite3_close(database); }};
}

// Throws where the file cannot be read at all.
bool PassesItsCheck(sqlite3* database) {
  Statement check(database, "PRAGMA integrity_check(1)");
  return check.NextRow() && check.Text(0) == "ok";
}

}  // namespace

void PreferenceStore::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceStore::PreferenceStore(fs::path file, DiskStep step) : _file(std::move(file)), _step(std::move(step)) {
  RemoveDrafts();
  std::error_code error;
  const bool missing = !fs::exists(_file, error);
  // A store that is missing or empty says nothing that a copy could give back, and may stand where a lost one was.
  if (missing && RebuildFromWhatIsLeft("is missing")) return;
  try {
    Load();
  } catch (const DatabaseError& damage) {
    if (!damage.MeansDamage()) {
      throw std::runtime_error(fmt::format("cannot open {}: {}", _file.string(), damage.what()));
    }
    Salvage(damage.what());
    return;
  }
  if (!_values.empty()) {
    KeepLaunchCopy();
  } else if (!missing) {
    RebuildFromWhatIsLeft("holds nothing");
  }
}

fs::path PreferenceStore::LaunchCopyOf(const fs::path& file) { return Beside(file, ".launch"); }

std::optional<std::string> PreferenceStore::Step(std::string_view step) const {
  return _step ? _step(step) : std::nullopt;
}

// The drafts of a salvage, of a launch copy and of a file kept aside, and the journal of a draft.
void PreferenceStore::RemoveDrafts() const {
  const std::string prefix = _file.filename().string() + ".";
  std::error_code error;
  std::vector<fs::path> drafts;
  for (const fs::directory_entry& entry : fs::directory_iterator(_file.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && (name.ends_with(".part") || name.ends_with(".part-journal"))) {
      drafts.push_back(entry.path());
    }
  }
  for (const fs::path& draft : drafts) fs::remove(draft, error);
}

int PreferenceStore::Open() {
  sqlite3* database = nullptr;
  const int status = sqlite3_open(_file.c_str(), &database);
  _database.reset(database);
  if (status == SQLITE_OK) sqlite3_busy_timeout(database, kBusyMilliseconds);
  return status;
}

void PreferenceStore::Load() {
  _values.clear();
  if (const int status = Open(); status != SQLITE_OK) throw DatabaseError(status, sqlite3_errstr(status));
  sqlite3* database = _database.get();
  if (!PassesItsCheck(database)) throw DatabaseError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
  Statement(database, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)").Run();
  for (Statement rows(database, "SELECT key, value FROM preferences"); rows.NextRow();) {
    _values[rows.Text(0)] = ValueOf(rows, 1);
  }
}

// A draft of the copy takes the copy's name only with the store's bytes, and those must pass SQLite's check: a write
// spoiled on its way, or a store damaged since it was opened, leaves the copy as it was, which the next salvage needs.
std::optional<std::string> PreferenceStore::CopyToLaunchCopy(bool storeJustChecked) const {
  const fs::path copy = LaunchCopyOf(_file);
  // A journal left by a removal from the old copy would be played back into the new one.
  std::error_code ignored;
  fs::remove(Beside(copy, "-journal"), ignored);
  return CopyWhole(_file, copy, _step, [&](const fs::path& draft) -> std::optional<std::string> {
    if (!storage::SameBytes(draft, _file)) {
      return fmt::format("{} is damaged as it was written, and {}", draft.string(),
                         fs::exists(copy, ignored) ? "the copy is kept as it was" : "no copy is made");
    }
    if (storeJustChecked) return std::nullopt;
    // Read afresh: the store's own connection may answer from pages it read before the damage.
    try {
      const auto opened = OpenOther(draft);
      if (opened && PassesItsCheck(opened.get())) return std::nullopt;
    } catch (const DatabaseError& error) {
      if (!error.MeansDamage()) return fmt::format("cannot check {}: {}", draft.string(), error.what());
    }
    return fmt::format("{} is damaged since it was opened, and its copy is kept as it was", _file.string());
  });
}

void PreferenceStore::KeepLaunchCopy() {
  if (const auto problem = CopyToLaunchCopy(true)) {
    _problems.push_back(
        fmt::format("{} could not be copied to {}: {}", _file.string(), LaunchCopyOf(_file).string(), *problem));
  }
}

// A rebuilt store that stands whole at its name is as good as one read sound; one that started with nothing, or is not
// written yet, would only make the copy poorer.
std::optional<std::string> PreferenceStore::RenewCopy() {
  if (_startedWithNothing || _replaceWhole || _values.empty()) return std::nullopt;
  if (!_changed.empty()) return fmt::format("{} has changes that are not saved yet", _file.string());
  return CopyToLaunchCopy(false);
}

void PreferenceStore::Salvage(std::string_view reason) {
  Remains found;
  if (_database) found = ReadRemains(_database.get());
  _database.reset();
  const std::size_t readable = found.rows.size();
  // A key that the store's index or table shows to be gone was removed since the launch copy was made.
  const std::vector<std::string> fromCopy =
      TakeLostRowsFromLaunchCopy(found.rows, found.indexed.keys, !found.indexed.whole && !found.tableWhole).taken;
  for (const std::string& key : found.indexed.keys) {
    if (!found.rows.contains(key)) _lost.push_back(key);
  }
  // A copy kept at an earlier try, cut short before the file was replaced, serves again.
  const std::map<int, fs::path> asides = AsideFiles(_file);
  const bool keptBefore = !asides.empty() && storage::SameBytes(_file, asides.rbegin()->second);
  const fs::path aside = keptBefore ? asides.rbegin()->second : NextAsideName(_file);
  if (!keptBefore) _aside = aside;
  const bool empty = found.rows.empty();
  Rebuild(std::move(found.rows));
  _startedWithNothing = empty;
  const std::optional<std::string> failure = Flush();

  std::string report = fmt::format("{} is damaged ({}). ", _file.string(), reason);
  if (failure && !_aside.empty()) {
    report += fmt::format(
        "It is left as it is until it can be kept aside and replaced ({}), and the game goes on with ", *failure);
  } else if (failure) {
    report += fmt::format("It is kept as {}, and left as it is until it can be replaced ({}); the game goes on with ",
                          aside.string(), *failure);
  } else {
    report += fmt::format("It is kept as {}, and the new one starts with ", aside.string());
  }
  if (empty) {
    _problems.push_back(report + "nothing: a new one is started.");
    return;
  }
  if (readable > 0) report += fmt::format("the {} entries that could still be read", readable);
  if (readable > 0 && !fromCopy.empty()) report += " and ";
  if (!fromCopy.empty()) {
    report +=
        fmt::format("the {} {}that it lost, as they stood at the last launch (from {}): {}", fromCopy.size(),
                    readable > 0 ? "" : "entries ", LaunchCopyOf(_file).string(), Quoted(fromCopy, fromCopy.size()));
  }
  report += ". ";
  if (!_lost.empty()) {
    report +=
        fmt::format("{} could not{}: {}{}.", _lost.size() == 1 ? "This one" : fmt::format("These {}", _lost.size()),
                    fromCopy.empty() ? "" : ", nor taken from the copy", Quoted(_lost, kMostLostKeysNamed),
                    found.indexed.whole ? "" : ", nor perhaps others");
  } else if (fromCopy.empty()) {
    report += found.indexed.whole ? "Every entry that its index lists was read."
                                  : "Any others that it held could not be read.";
  } else {
    report += found.indexed.whole ? "Every other entry that its index lists was read."
                                  : "Any others that it held since the last launch are lost.";
  }
  _problems.push_back(std::move(report));
}

bool PreferenceStore::RebuildFromWhatIsLeft(std::string_view state) {
  const fs::path copyFile = LaunchCopyOf(_file);
  std::error_code error;
  const auto copyTime = fs::last_write_time(copyFile, error);
  const bool hasCopy = !error;
  // A damaged file kept aside after the copy was made holds what the player did since; an older one holds the past.
  const std::map<int, fs::path> asides = AsideFiles(_file);
  std::optional<fs::path> newer;
  if (!asides.empty()) {
    std::error_code unknown;
    const auto asideTime = fs::last_write_time(asides.rbegin()->second, unknown);
    if (!unknown && (!hasCopy || asideTime > copyTime)) newer = asides.rbegin()->second;
  }
  if (!hasCopy && !newer) return false;

  Remains found;
  if (newer) {
    if (const auto aside = OpenOther(*newer); aside) found = ReadRemains(aside.get());
  }
  const std::size_t fromAside = found.rows.size();
  const auto [fromCopy, unreadInCopy] =
      TakeLostRowsFromLaunchCopy(found.rows, found.indexed.keys, !found.indexed.whole && !found.tableWhole);
  // The store lists nothing: what the damaged file's index or the copy's lists, and neither gave, is lost.
  for (const std::string& key : found.indexed.keys) {
    if (!found.rows.contains(key)) _lost.push_back(key);
  }
  for (const std::string& key : unreadInCopy) {
    if (!std::ranges::binary_search(found.indexed.keys, key)) _lost.push_back(key);
  }
  std::ranges::sort(_lost);

  const bool empty = found.rows.empty();
  _database.reset();
  Rebuild(std::move(found.rows));
  _startedWithNothing = empty;
  // Nothing of the player's came back for a first launch's values to replace, so a game may give them as to a new
  // player; the copy is kept all the same.
  _rebuilt = !empty;
  const std::optional<std::string> failure = Flush();
  const std::string unsaved = failure ? fmt::format(", though it could not be saved yet ({})", *failure) : "";
  if (empty) {
    std::string left = hasCopy ? copyFile.string() : newer->string();
    if (hasCopy && newer) left = fmt::format("{} or {}", newer->string(), left);
    _problems.push_back(fmt::format("{} {}, and nothing of it could be taken from {}: a new one is started{}.",
                                    _file.string(), state, left, unsaved));
    return true;
  }
  std::string sources;
  if (fromAside > 0) sources = fmt::format("the {} entries that could be read of {}", fromAside, newer->string());
  if (fromAside > 0 && !fromCopy.empty()) sources += " and ";
  if (!fromCopy.empty()) {
    sources += fmt::format("the {} {}of {}, as they stood at the last launch", fromCopy.size(),
                           fromAside > 0 ? "others " : "entries ", copyFile.string());
  }
  std::string report =
      fmt::format("{} {}, and the store is rebuilt from {}{}.", _file.string(), state, sources, unsaved);
  if (!_lost.empty()) {
    report += fmt::format(" {} could not be read: {}.",
                          _lost.size() == 1 ? "This one" : fmt::format("These {}", _lost.size()),
                          Quoted(_lost, kMostLostKeysNamed));
  }
  _problems.push_back(std::move(report));
  return true;
}

PreferenceStore::FromCopy PreferenceStore::TakeLostRowsFromLaunchCopy(Rows& rows,
                                                                      const std::vector<std::string>& listed,
                                                                      bool mayHoldUnlisted) {
  const fs::path copyFile = LaunchCopyOf(_file);
  FromCopy found;
  std::error_code error;
  if (!fs::exists(copyFile, error)) return found;
  const auto copy = OpenOther(copyFile);
  if (!copy) return found;
  // The copy may be damaged too: what it still holds is used, and only where the store has nothing.
  bool sound = false;
  try {
    sound = PassesItsCheck(copy.get());
  } catch (const DatabaseError&) {
  }
  if (!sound) {
    _problems.push_back(
        fmt::format("{} is damaged too, and only what could still be read of it is used.", copyFile.string()));
  }
  Remains remains = ReadRemains(copy.get());
  const auto mayHaveHeld = [&](const std::string& key) {
    return mayHoldUnlisted || std::ranges::binary_search(listed, key);
  };
  for (auto& [key, value] : remains.rows) {
    if (rows.contains(key) || !mayHaveHeld(key)) continue;
    found.taken.push_back(key);
    rows.emplace(key, std::move(value));
  }
  for (const std::string& key : remains.indexed.keys) {
    if (!rows.contains(key) && mayHaveHeld(key)) found.unread.push_back(key);
  }
  return found;
}

void PreferenceStore::Rebuild(Rows rows) {
  _values = std::move(rows);
  _changed.clear();
  _replaceWhole = true;
  _rebuilt = true;
}

std::optional<std::string> PreferenceStore::ReplaceWhole() {
  if (!_aside.empty()) {
    if (auto problem = CopyWhole(_file, _aside, _step)) return problem;
    _aside.clear();
  }
  const fs::path draft = Beside(_file, ".part");
  std::error_code ignored;
  fs::remove(draft, ignored);
  fs::remove(Beside(draft, "-journal"), ignored);
  const auto fail = [&](std::string problem) {
    fs::remove(draft, ignored);
    fs::remove(Beside(draft, "-journal"), ignored);
    return std::optional(fmt::format("cannot write {}: {}", draft.string(), problem));
  };

  if (auto problem = Step("write " + draft.filename().string())) return fail(*problem);
  try {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(draft.c_str(), &opened);
    const std::unique_ptr<sqlite3, Closer> database(opened);
    if (status != SQLITE_OK) throw DatabaseError(status, sqlite3_errstr(status));
    // The draft is thrown away whole when anything goes wrong, so it needs no journal.
    Statement(database.get(), "PRAGMA journal_mode = OFF").Run();
    Statement(database.get(), "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)").Run();
    Statement(database.get(), "BEGIN").Run();
    Statement write(database.get(), "INSERT INTO preferences(key, value) VALUES(?, ?)");
    for (const auto& [key, value] : _values) {
      write.Bind(1, key);
      std::visit([&write](const auto& each) { write.Bind(2, each); }, value);
      write.Run();
    }
    Statement(database.get(), "COMMIT").Run();
  } catch (const DatabaseError& error) {
    return fail(error.what());
  }
  if (auto problem = Step("sync " + draft.filename().string())) return fail(*problem);
  if (auto problem = storage::SyncFile(draft)) return fail(*problem);
  // The damaged file's journal would be played back into the new one.
  if (auto problem = Step("remove the journal")) return fail(*problem);
  fs::remove(Beside(_file, "-journal"), ignored);
  if (auto problem = storage::RenameLasting(draft, _file, _step)) return fail(*problem);

  if (const int status = Open(); status != SQLITE_OK) {
    _database.reset();
    return fmt::format("cannot open {}: {}", _file.string(), sqlite3_errstr(status));
  }
  _replaceWhole = false;
  return std::nullopt;
}

std::optional<std::string> PreferenceStore::KeepAsideUnreadable() {
  const fs::path aside = NextAsideName(_file);
  if (const auto problem = CopyWhole(_file, aside, _step)) {
    return fmt::format("{} could not be kept aside before saving over what could not be read of it: {}", _file.string(),
                       *problem);
  }
  _problems.push_back(fmt::format("{} is kept as {} before what could not be read of it is saved over.", _file.string(),
                                  aside.string()));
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
  _wiped = true;
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_values.size());
  for (const auto& [key, value] : _values) keys.push_back(key);
  return keys;
}

std::optional<std::string> PreferenceStore::Flush() {
  if (_changed.empty() && !_replaceWhole && !_wiped) return std::nullopt;
  std::vector<std::string> removed;
  if (_replaceWhole) {
    if (auto problem = ReplaceWhole()) return problem;
  } else {
    if (std::ranges::any_of(_changed, [this](const std::string& key) { return _unkept.contains(key); })) {
      if (auto problem = KeepAsideUnreadable()) return problem;
    }
    if (auto problem = Step("save")) return fmt::format("cannot save {}: {}", _file.string(), *problem);
    try {
      removed = Commit();
    } catch (const DatabaseError& error) {
      // Fails harmlessly where SQLite has already rolled back.
      sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      return fmt::format("cannot save {}: {}", _file.string(), error.what());
    }
  }
  _changed.clear();
  if (std::exchange(_wiped, false)) {
    std::error_code ignored;
    fs::remove(LaunchCopyOf(_file), ignored);
    fs::remove(Beside(LaunchCopyOf(_file), "-journal"), ignored);
  } else if (!removed.empty()) {
    ForgetInLaunchCopy(removed);
  }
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
  const fs::path copyFile = LaunchCopyOf(_file);
  std::error_code error;
  if (!fs::exists(copyFile, error)) return;
  const auto copy = OpenOther(copyFile);
  if (!copy) return;
  // A damaged copy is left alone; the salvage reads it with care.
  try {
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
