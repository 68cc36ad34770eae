#include "platform/storage/remains.hpp"

#include <algorithm>
#include <limits>
#include <optional>

namespace platform::storage {
namespace {

// Row ids asked for one by one around the damage of a file; each answers in microseconds.
constexpr std::int64_t kMostSingleReads = std::int64_t{1} << 16;

// Gives `visit` each row of a damaged table that SQLite can still read, as (row id, key, value). A damaged page fails
// every read that passes through it, so a scan that meets one starts again at the nearest row id beyond it that a scan
// can start from, and each row id that it stepped over is asked for alone. A damaged row may carry any id: only those
// up to the largest in the table move the scan on. Answers whether the scan met no damage, and so read every row.
template <class Visit>
bool ReadEveryReachableRow(sqlite3* database, Visit visit) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  std::optional<Statement> scan, single;
  std::int64_t top = kLargest;
  bool whole = true;
  try {
    scan.emplace(database, "SELECT rowid, key, value FROM preferences WHERE rowid > ? ORDER BY rowid");
    single.emplace(database, "SELECT rowid, key, value FROM preferences WHERE rowid = ?");
    Statement last(database, "SELECT rowid FROM preferences ORDER BY rowid DESC LIMIT 1");
    if (last.NextRow()) top = last.Integer(0);
  } catch (const DatabaseError&) {
    whole = false;
    if (!scan || !single) return whole;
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
      return whole;
    } catch (const DatabaseError&) {
      whole = false;
    }
    const std::int64_t stuck = after;
    bool hasRow = false;
    std::int64_t gap = 1;
    for (;; gap *= 2) {
      if (gap > top - stuck || gap > kLargest / 2) {
        readBetween(stuck, top == kLargest ? stuck + std::min(kMostSingleReads, kLargest - stuck) : top);
        return whole;
      }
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
    if (!hasRow) return whole;
    visit(*scan);
    if (const std::int64_t id = scan->Integer(0); id > after && id <= top) after = id;
  }
}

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

}  // namespace

PreferenceStore::Value ValueOf(const Statement& row, int column) {
  switch (row.Kind(column)) {
    case SQLITE_INTEGER:
      return row.Integer(column);
    case SQLITE_FLOAT:
      return row.Real(column);
    case SQLITE_TEXT:
      return row.Text(column);
    case SQLITE_BLOB:
      return PreferenceStore::Blob{row.Bytes(column)};
    default:
      return std::monostate();
  }
}

Remains ReadRemains(sqlite3* database) {
  Remains found;
  // So that a file cut short is read as far as it goes, rather than refused whole.
  sqlite3_exec(database, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
  found.indexed = KeysOfTheIndex(database);
  // A damaged row may repeat the key of a sound one: the index tells which is the key's.
  ReadByKey(database, found.indexed.keys,
            [&found](const Statement& row) { found.rows.insert_or_assign(row.Text(1), ValueOf(row, 2)); });
  found.tableWhole = ReadEveryReachableRow(
      database, [&found](const Statement& row) { found.rows.try_emplace(row.Text(1), ValueOf(row, 2)); });
  return found;
}

}  // namespace platform::storage
