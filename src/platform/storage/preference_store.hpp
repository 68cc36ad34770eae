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
  // it, and with each row that it lost as the launch copy holds it: empty when there is nothing. A file that is read
  // sound, and holds anything, becomes the launch copy. Any other trouble throws.
  explicit PreferenceStore(std::filesystem::path file);

  // Beside the store: the file as it stood when it was last opened sound.
  static std::filesystem::path LaunchCopyOf(const std::filesystem::path& file);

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
  bool WasRebuilt() const override { return _rebuilt; }
  void ReportUnreadable(std::string_view key, std::string_view problem) override { Unreadable(key, problem); }

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  using Rows = std::map<std::string, Value, std::less<>>;

  const Value* Find(std::string_view key) const;
  // Reported once a run for each key, and kept aside before the first flush that replaces it.
  void Unreadable(std::string_view key, std::string_view problem) const;
  void ReportKind(std::string_view key, const Value& value, std::string_view wanted, std::string_view used) const;
  void ReportRange(std::string_view key, std::string_view number, std::string_view used) const;
  void Set(std::string_view key, Value value);
  void Load(bool keepLaunchCopy);
  void Salvage(std::string_view reason);
  // Adds to `rows` each one that the damaged store may have held and the launch copy has, and answers their keys.
  std::vector<std::string> TakeLostRowsFromLaunchCopy(Rows& rows, const std::vector<std::string>& listed,
                                                      bool mayHoldUnlisted) const;
  std::string MoveAside();
  // Before a flush that replaces a value that could not be read. Answers why it could not.
  std::optional<std::string> KeepAsideUnreadable();
  // Answers the keys that it removed.
  std::vector<std::string> Commit();
  void ForgetInLaunchCopy(const std::vector<std::string>& removed) const;

  std::filesystem::path _file;
  std::unique_ptr<sqlite3, Closer> _database;
  Rows _values;
  std::set<std::string, std::less<>> _changed;
  mutable std::vector<std::string> _problems;
  mutable std::set<std::string, std::less<>> _misreadKeys;
  // Of those, the ones whose values the file still holds and no aside copy has yet.
  mutable std::set<std::string, std::less<>> _unkept;
  bool _rebuilt = false;
};

}  // namespace platform
