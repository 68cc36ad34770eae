#include "platform/storage/preference_store.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <limits>
#include <sqlite3.h>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

// Long enough to outlast a tool that is reading the file.
constexpr int kBusyMilliseconds = 200;
// Row ids asked for one by one around the damage of a file; each answers in microseconds.
constexpr std::int64_t kMostSingleReads = std::int64_t{1} << 16;
// Of the keys that a damaged file lost, those named in its report.
constexpr std::size_t kMostLostKeysNamed = 20;

struct DatabaseError : std::runtime_error {
  DatabaseError(int status, const std::string& text) : std::runtime_error(text), code(status) {}
  // A plain error here means that the table is not ours.
  bool MeansDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }
  int code;
};

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : _database(database) {
    Check(sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_statement); }

  void Bind(int index, std::monostate) { Check(sqlite3_bind_null(_statement, index)); }
  void Bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(_statement, index, value)); }
  void Bind(int index, double value) { Check(sqlite3_bind_double(_statement, index, value)); }
  void Bind(int index, const std::string& value) {
    Check(sqlite3_bind_text64(_statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  bool NextRow() {
    const int status = sqlite3_step(_statement);
    if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status);
    return status == SQLITE_ROW;
  }
  void Run() {
    NextRow();
    Reset();
  }
  void Reset() { sqlite3_reset(_statement); }

  int Kind(int column) const { return sqlite3_column_type(_statement, column); }
  std::int64_t Integer(int column) const { return sqlite3_column_int64(_statement, column); }
  double Real(int column) const { return sqlite3_column_double(_statement, column); }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
  }

 private:
  void Check(int status) const {
    if (status != SQLITE_OK) throw DatabaseError(status, sqlite3_errmsg(_database));
  }

  sqlite3* _database;
  sqlite3_stmt* _statement = nullptr;
};

// Gives `visit` each row of a damaged table that SQLite can still read, as (row id, key, value). A damaged page fails
// every read that passes through it, so a scan that meets one starts again at the nearest row id beyond it that a scan
// can start from, and each row id that it stepped over is asked for alone. A damaged row may carry any id: only those
// up to the largest in the table move the scan on.
template <class Visit>
void ReadEveryReachableRow(sqlite3* database, Visit visit) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  std::optional<Statement> scan, single;
  std::int64_t top = kLargest;
  try {
    scan.emplace(database, "SELECT rowid, key, value FROM preferences WHERE rowid > ? ORDER BY rowid");
    single.emplace(database, "SELECT rowid, key, value FROM preferences WHERE rowid = ?");
    Statement last(database, "SELECT rowid FROM preferences ORDER BY rowid DESC LIMIT 1");
    if (last.NextRow()) top = last.Integer(0);
  } catch (const DatabaseError&) {
    if (!scan || !single) return;
  }
  std::int64_t singleReads = 0;
  const auto readBetween = [&](std::int64_t after, std::int64_t last) {
    for (std::int64_t id = after + 1; id <= last && singleReads < kMostSingleReads; ++id, ++singleReads) {
      single->Reset();
      single->Bind(1, id);
      try {
        if (single->NextRow()) visit(*single);
      } catch (const DatabaseError&) {
      }
    }
  };

  // The game's rows all have positive ids, as SQLite gives them.
  std::int64_t after = 0;
  scan->Bind(1, after);
  for (;;) {
    try {
      while (scan->NextRow()) {
        visit(*scan);
        if (const std::int64_t id = scan->Integer(0); id > after && id <= top) after = id;
      }
      return;
    } catch (const DatabaseError&) {
    }
    const std::int64_t stuck = after;
    bool hasRow = false;
    std::int64_t gap = 1;
    for (;; gap *= 2) {
      if (gap > top - stuck || gap > kLargest / 2)
        return readBetween(stuck, top == kLargest ? stuck + std::min(kMostSingleReads, kLargest - stuck) : top);
      scan->Reset();
      scan->Bind(1, stuck + gap);
      try {
        hasRow = scan->NextRow();
        break;
      } catch (const DatabaseError&) {
      }
    }
    readBetween(stuck, stuck + gap);
    after = stuck + gap;
    if (!hasRow) return;
    visit(*scan);
    if (const std::int64_t id = scan->Integer(0); id > after && id <= top) after = id;
  }
}

struct IndexedKeys {
  std::vector<std::string> keys;
  // Whether the index could be read to its end.
  bool whole = true;
};

// Read from both ends, so that one damaged page of the index hides only the keys on it.
IndexedKeys KeysOfTheIndex(sqlite3* database) {
  IndexedKeys found;
  for (const char* sql :
       {"SELECT key FROM preferences ORDER BY key", "SELECT key FROM preferences ORDER BY key DESC"}) {
    try {
      for (Statement rows(database, sql); rows.NextRow();) found.keys.push_back(rows.Text(0));
      break;
    } catch (const DatabaseError&) {
      found.whole = false;
    }
  }
  std::ranges::sort(found.keys);
  const auto repeated = std::ranges::unique(found.keys);
  found.keys.erase(repeated.begin(), repeated.end());
  return found;
}

// Gives `visit` the row of each key as the index finds it, as (row id, key, value).
template <class Visit>
void ReadByKey(sqlite3* database, const std::vector<std::string>& keys, Visit visit) {
  try {
    Statement lookup(database, "SELECT rowid, key, value FROM preferences WHERE key = ?");
    for (const std::string& key : keys) {
      lookup.Reset();
      lookup.Bind(1, key);
      try {
        if (lookup.NextRow()) visit(lookup);
      } catch (const DatabaseError&) {
      }
    }
  } catch (const DatabaseError&) {
  }
}

PreferenceStore::Value ValueOf(const Statement& row, int column) {
  switch (row.Kind(column)) {
    case SQLITE_INTEGER:
      return row.Integer(column);
    case SQLITE_FLOAT:
      return row.Real(column);
    case SQLITE_TEXT:
      return row.Text(column);
    default:
      return std::monostate();
  }
}

std::string_view KindName(const PreferenceStore::Value& value) {
  constexpr std::array<std::string_view, std::variant_size_v<PreferenceStore::Value>> kNames{
      "nothing readable", "a whole number", "a real number", "a text"};
  return kNames.at(value.index());
}

}  // namespace

void PreferenceStore::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
  try {
    Load();
  } catch (const DatabaseError& error) {
    if (!error.MeansDamage()) throw std::runtime_error(fmt::format("cannot open {}: {}", _file.string(), error.what()));
    Salvage(error.what());
  }
}

void PreferenceStore::Load() {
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
}

void PreferenceStore::Salvage(std::string_view reason) {
  Rows rows;
  IndexedKeys indexed{.whole = false};
  if (_database) {
    // So that a file cut short is read as far as it goes, rather than refused whole.
    sqlite3_exec(_database.get(), "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    indexed = KeysOfTheIndex(_database.get());
    // A damaged row may repeat the key of a sound one: the index tells which is the key's.
    ReadByKey(_database.get(), indexed.keys,
              [&rows](const Statement& row) { rows.insert_or_assign(row.Text(1), ValueOf(row, 2)); });
    ReadEveryReachableRow(_database.get(),
                          [&rows](const Statement& row) { rows.try_emplace(row.Text(1), ValueOf(row, 2)); });
  }
  const std::string aside = MoveAside();
  Load();
  std::string report = fmt::format("{} is damaged ({}). It is kept as {}", _file.string(), reason, aside);
  if (rows.empty()) {
    _problems.push_back(report + ", and a new one is started.");
    return;
  }

  std::vector<std::string> lost;
  for (const std::string& key : indexed.keys) {
    if (!rows.contains(key)) lost.push_back(key);
  }
  report += fmt::format(", and the new one starts with the {} entries that could still be read. ", rows.size());
  if (!lost.empty()) {
    const std::size_t named = std::min(lost.size(), kMostLostKeysNamed);
    report += fmt::format("These {} could not: \"{}\"{}{}.", lost.size(),
                          fmt::join(lost.begin(), lost.begin() + static_cast<std::ptrdiff_t>(named), "\", \""),
                          named < lost.size() ? " and more" : "", indexed.whole ? "" : ", nor perhaps others");
  } else {
    report +=
        indexed.whole ? "Every entry that its index lists was read." : "Any others that it held could not be read.";
  }
  _problems.push_back(std::move(report));

  for (const auto& [key, value] : rows) _changed.insert(key);
  _values = std::move(rows);
  if (const auto problem = Flush()) _problems.push_back(*problem);
}

std::string PreferenceStore::MoveAside() {
  _database.reset();
  std::string aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", _file.string(), number);
  }
  std::filesystem::rename(_file, aside);
  return aside;
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : &found->second;
}

void PreferenceStore::ReportKind(std::string_view key, const Value& value, std::string_view wanted,
                                 std::string_view used) const {
  if (!_misreadKeys.emplace(key).second) return;
  _problems.push_back(fmt::format("The saved \"{}\" holds {} where {} belongs, and {} is used instead.", key,
                                  KindName(value), wanted, used));
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const Value* value = Find(key);
  if (!value) return fallback;
  if (const auto* whole = std::get_if<std::int64_t>(value))
    return std::in_range<int>(*whole) ? static_cast<int>(*whole) : fallback;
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
  if (const auto* real = std::get_if<double>(value)) return static_cast<float>(*real);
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
  try {
    Commit();
  } catch (const DatabaseError& error) {
    // Fails harmlessly where SQLite has already rolled back.
    sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return fmt::format("cannot save {}: {}", _file.string(), error.what());
  }
  _changed.clear();
  return std::nullopt;
}

void PreferenceStore::Commit() {
  Statement(_database.get(), "BEGIN IMMEDIATE").Run();
  Statement write(_database.get(), "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
  Statement erase(_database.get(), "DELETE FROM preferences WHERE key = ?");
  for (const std::string& key : _changed) {
    const auto found = _values.find(key);
    Statement& statement = found == _values.end() ? erase : write;
    statement.Bind(1, key);
    if (found != _values.end()) std::visit([&write](const auto& value) { write.Bind(2, value); }, found->second);
    statement.Run();
  }
  Statement(_database.get(), "COMMIT").Run();
}

}  // namespace platform
