// What can still be read of the preferences table of a file that may be damaged, and the statements that read it.
#pragma once

#include <cstdint>
#include <map>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/storage/preference_store.hpp"

namespace platform::storage {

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
  void Bind(int index, const PreferenceStore::Blob& value) {
    Check(sqlite3_bind_blob64(_statement, index, value.bytes.data(), value.bytes.size(), SQLITE_STATIC));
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
  std::string Bytes(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(_statement, column)) : std::string();
  }

 private:
  void Check(int status) const {
    if (status != SQLITE_OK) throw DatabaseError(status, sqlite3_errmsg(_database));
  }

  sqlite3* _database;
  sqlite3_stmt* _statement = nullptr;
};

PreferenceStore::Value ValueOf(const Statement& row, int column);

struct IndexedKeys {
  std::vector<std::string> keys;
  // Whether the index could be read to its end.
  bool whole = true;
};

using Rows = std::map<std::string, PreferenceStore::Value, std::less<>>;

struct Remains {
  Rows rows;
  IndexedKeys indexed{.whole = false};
  bool tableWhole = false;
};

// Every row that can still be read of a file that may be damaged.
Remains ReadRemains(sqlite3* database);

}  // namespace platform::storage
