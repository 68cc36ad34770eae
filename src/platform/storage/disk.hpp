// Whole files on the disk, written so that a kill or a full disk at any step leaves the old file or the whole new one.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::storage {

// Named before each step; answers why it cannot be taken, or nothing.
using DiskStep = std::function<std::optional<std::string>(std::string_view step)>;

// Each answers why it failed, in the system's words, or nothing.

// Answers why a draft may not take its name, or nothing.
using DraftCheck = std::function<std::optional<std::string>(const std::filesystem::path& draft)>;

// Writes a draft beside `to`, puts it on the disk and gives it the name in one rename, once `check` passes it. The
// step before the check is named "check" and the draft's name.
std::optional<std::string> CopyWhole(const std::filesystem::path& from, const std::filesystem::path& to,
                                     const DiskStep& step, const DraftCheck& check = {});
std::optional<std::string> SyncFile(const std::filesystem::path& file);
// Renames, and puts the folder on the disk so that the new name lasts.
std::optional<std::string> RenameLasting(const std::filesystem::path& from, const std::filesystem::path& to,
                                         const DiskStep& step);
bool SameBytes(const std::filesystem::path& one, const std::filesystem::path& other);

}  // namespace platform::storage
