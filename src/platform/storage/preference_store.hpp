// The preferences: a table in memory whose changed keys are committed to SQLite by `Flush`, and at no other time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/services/services.hpp"

struct sqlite3;

namespace platform {

class PreferenceStore final : public engine::IPreferences {
 public:
  // The first stands for a kind that the game never writes.
  using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

  // A file that is no sound database is moved aside, and the store starts with whatever rows could still be read from
  // it: empty when none could. Any other trouble throws.
  explicit PreferenceStore(std::filesystem::path file);

  bool Has(std::string_view key) const override { return _values.contains(key); }
  int GetInt(std::string_view key, int fallback) const override;
  float GetFloat(std::string_view key, float fallback) const override;
  std::string GetString(std::string_view key, std::string_view fallback) const override;
  void SetInt(std::string_view key, int value) override { Set(key, std::int64_t{value}); }
  void SetFloat(std::string_view key, float value) override { Set(key, double{value}); }
  void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
  void Remove(std::string_view key) override;
  void RemoveAll() override;
  std::vector<std::string> Keys() const override;
  std::optional<std::string> Flush() override;
  std::vector<std::string> TakeProblems() override { return std::exchange(_problems, {}); }

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  using Rows = std::map<std::string, Value, std::less<>>;

  const Value* Find(std::string_view key) const;
  // Once a run for each key.
  void ReportKind(std::string_view key, const Value& value, std::string_view wanted, std::string_view used) const;
  void Set(std::string_view key, Value value);
  void Load();
  void Salvage(std::string_view reason);
  std::string MoveAside();
  void Commit();

  std::filesystem::path _file;
  std::unique_ptr<sqlite3, Closer> _database;
  Rows _values;
  std::set<std::string, std::less<>> _changed;
  mutable std::vector<std::string> _problems;
  mutable std::set<std::string, std::less<>> _misreadKeys;
};

}  // namespace platform
