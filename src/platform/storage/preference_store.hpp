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
#include "platform/storage/disk.hpp"

struct sqlite3;

namespace platform {

class PreferenceStore final : public engine::IPreferences {
 public:
  // Bytes that the game never writes, kept as they stand.
  struct Blob {
    std::string bytes;
    bool operator==(const Blob&) const = default;
  };
  // The first stands for no value at all, which the game never writes either.
  using Value = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

  // Named before each step that the store takes on the disk outside SQLite's own writes. Answers why it cannot be
  // taken, as a full disk would, or nothing.
  using DiskStep = storage::DiskStep;

  // Drafts that a run left unfinished are removed. A file that is no sound database is copied aside, and the store is
  // rebuilt from whatever rows can still be read of it and from the launch copy. A file that is missing or holds
  // nothing is rebuilt from the launch copy, and from a damaged file kept aside since that copy was made, where either
  // is left, even when they give nothing. A file that is read sound, and holds anything, becomes the launch copy. Any
  // other trouble throws.
  //
  // A rebuilt store is written whole as a draft and takes the file's name in one rename. Until that succeeds the file
  // keeps what it held, each flush tries again, and the next launch would start over from the same files.
  explicit PreferenceStore(std::filesystem::path file, DiskStep step = {});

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
  // The player's wish to start over: once it is saved, the launch copy goes too, so that nothing brings it back.
  void RemoveAll() override;
  std::vector<std::string> Keys() const override;
  std::optional<std::string> Flush() override;
  std::vector<std::string> TakeProblems() override { return std::exchange(_problems, {}); }
  bool WasRebuilt() const override { return _rebuilt; }
  void ReportUnreadable(std::string_view key, std::string_view problem) override { Unreadable(key, problem); }
  std::vector<std::string> LostKeys() const override { return _lost; }
  std::optional<std::string> RenewCopy() override;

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
  std::optional<std::string> Step(std::string_view step) const;

  void RemoveDrafts() const;
  // Opens the file as the store's database. Answers SQLite's status.
  int Open();
  void Load();
  // `storeJustChecked` where the store's file has passed SQLite's check since it was last written.
  std::optional<std::string> CopyToLaunchCopy(bool storeJustChecked) const;
  void KeepLaunchCopy();
  void Salvage(std::string_view reason);
  // For a file that is missing or holds nothing. Answers whether anything was left of it to rebuild it from.
  bool RebuildFromWhatIsLeft(std::string_view state);
  struct FromCopy {
    std::vector<std::string> taken;
    // Those that the copy's index lists and the store may have held, and that neither could give.
    std::vector<std::string> unread;
  };
  // Adds to `rows` each one that the damaged store may have held and the launch copy has.
  FromCopy TakeLostRowsFromLaunchCopy(Rows& rows, const std::vector<std::string>& listed, bool mayHoldUnlisted);
  // Starts the store over with `rows`, to be written whole at once.
  void Rebuild(Rows rows);
  // Writes every row to a draft that then takes the file's name, after the damaged file was copied aside.
  std::optional<std::string> ReplaceWhole();
  // Before a flush that replaces a value that could not be read. Answers why it could not.
  std::optional<std::string> KeepAsideUnreadable();
  // Answers the keys that it removed.
  std::vector<std::string> Commit();
  void ForgetInLaunchCopy(const std::vector<std::string>& removed) const;

  std::filesystem::path _file;
  DiskStep _step;
  std::unique_ptr<sqlite3, Closer> _database;
  Rows _values;
  std::set<std::string, std::less<>> _changed;
  mutable std::vector<std::string> _problems;
  mutable std::set<std::string, std::less<>> _misreadKeys;
  // Of those, the ones whose values the file still holds and no aside copy has yet.
  mutable std::set<std::string, std::less<>> _unkept;
  std::vector<std::string> _lost;
  // Where the damaged file is to be copied before it is replaced; empty once it is, or when there is none.
  std::filesystem::path _aside;
  // The file at the store's name is not the store: the next flush writes the store whole in its place.
  bool _replaceWhole = false;
  bool _rebuilt = false;
  // Rebuilt, and with nothing that could be read of the damaged or missing file or its copy: this run leaves the copy
  // as it is.
  bool _startedWithNothing = false;
  bool _wiped = false;
};

}  // namespace platform
