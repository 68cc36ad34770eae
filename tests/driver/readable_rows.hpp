// What SQLite itself still reads of a preference store, to judge what the game kept of a damaged one.
#pragma once

#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace driver {

// Each value as its SQLite kind and its text.
using StoredRows = std::map<std::string, std::string>;

// Every row that a plain scan reaches before any damage stops it, and every one of the keys that a lookup of its own
// finds, as SQLite reads them with its checks and as it reads them with the schema's checks relaxed. Of a sound file,
// all of its rows.
inline StoredRows ReadableRows(const std::filesystem::path& file, const std::vector<std::string>& keys = {}) {
  StoredRows rows;
  sqlite3* database = nullptr;
  sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
  const auto read = [&](const char* sql, const std::string* key) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK) {
      if (key) sqlite3_bind_text(statement, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
      while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto text = [statement](int column) {
          const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
          return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
        };
        rows.try_emplace(text(0), fmt::format("{}:{}", sqlite3_column_type(statement, 1), text(1)));
      }
    }
    sqlite3_finalize(statement);
  };
  // The second time round, also of a file that is shorter than its header says.
  for (int pass = 0; pass < 2; ++pass) {
    read("SELECT key, value FROM preferences", nullptr);
    for (const std::string& key : keys) read("SELECT key, value FROM preferences WHERE key = ?", &key);
    sqlite3_exec(database, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
  }
  sqlite3_close(database);
  return rows;
}

// Those of `readable` that `kept` lacks or holds otherwise, for a failure message.
inline std::vector<std::string> NotKept(const StoredRows& readable, const StoredRows& kept) {
  std::vector<std::string> missing;
  for (const auto& [key, value] : readable) {
    const auto found = kept.find(key);
    if (found == kept.end() || found->second != value) missing.push_back(key);
  }
  return missing;
}

}  // namespace driver
