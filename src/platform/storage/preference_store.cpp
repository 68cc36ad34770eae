#include "platform/storage/preference_store.hpp"

#include <fmt/format.h>
#include <sqlite3.h>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

// Long enough to outlast a tool that is reading the file.
constexpr int kBusyMilliseconds = 200;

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
    sqlite3_reset(_statement);
  }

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

}  // namespace

void PreferenceStore::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
  try {
    Load();
  } catch (const DatabaseError& error) {
    if (!error.MeansDamage()) throw std::runtime_error(fmt::format("cannot open {}: {}", _file.string(), error.what()));
    MoveAside(error.what());
    Load();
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
    Value& value = _values[rows.Text(0)];
    const int kind = rows.Kind(1);
    if (kind == SQLITE_INTEGER) value = rows.Integer(1);
    if (kind == SQLITE_FLOAT) value = rows.Real(1);
    if (kind == SQLITE_TEXT) value = rows.Text(1);
  }
}

void PreferenceStore::MoveAside(std::string_view reason) {
  _database.reset();
  std::string aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", _file.string(), number);
  }
  std::filesystem::rename(_file, aside);
  fmt::print(stderr, "tilebelt: {} is damaged ({}). It is kept as {}, and a new one is started.\n", _file.string(),
             reason, aside);
}

template <class Kind>
const Kind* PreferenceStore::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : std::get_if<Kind>(&found->second);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<std::int64_t>(key);
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<double>(key);
  return value ? static_cast<float>(*value) : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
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
