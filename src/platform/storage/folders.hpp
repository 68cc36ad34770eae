// The two folders that the game sees: the player's data and the shipped assets.
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/services/services.hpp"

namespace platform {

std::optional<std::string> ReadFile(const std::filesystem::path& file);
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

// A path that is absolute or climbs out of the folder names no file.
class DataFolder final : public engine::IFiles {
 public:
  // Creates the folder and holds it for this run. Throws when it cannot be written or another game has it.
  explicit DataFolder(const std::filesystem::path& folder);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder() override;

  engine::IPreferences& Preferences() { return OpenStore("preferences.db"); }

  std::filesystem::path Folder() const override { return _folder; }
  std::optional<std::string> Read(std::string_view path) const override;
  std::optional<std::uintmax_t> Size(std::string_view path) const override;
  // All or nothing: a failure leaves the old file.
  bool Write(std::string_view path, std::string_view bytes) override;
  bool Append(std::string_view path, std::string_view bytes) override;
  bool Rename(std::string_view from, std::string_view to) override;
  engine::IPreferences& OpenStore(std::string_view path) override;

 private:
  std::filesystem::path Prepare(std::string_view path) const;

  std::filesystem::path _folder;
  int _lock = -1;
  std::map<std::string, std::unique_ptr<engine::IPreferences>> _stores;
};

class AssetFolder final : public engine::IAssets {
 public:
  // Beside the executable, or where the installation puts them. Throws when there are none.
  AssetFolder();

  const std::filesystem::path& Folder() const { return _folder; }
  bool Has(std::string_view path) const override;
  std::string Read(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  std::filesystem::path _folder;
};

}  // namespace platform
