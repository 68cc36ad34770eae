/*
 * Gives the game its files by relative path below two folders, one written to and locked for the
 * run, the other only read. Each path a caller passes goes through Inside, which turns one that
 * leaves the folder into an empty path, and the operations then fail on that. Writers go through
 * Prepare, which also creates the parent folders. Preference stores are opened on first use and
 * kept until the data folder is destroyed.
 */
#include "platform/storage/folders.hpp"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

#include "platform/storage/preference_store.hpp"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Empty, which every file operation refuses, for a path that leaves the folder.
fs::path Inside(const fs::path& folder, std::string_view path) {
  // Works on the text alone, so the file need not exist: "a/../b" becomes "b", while "a/../../b"
  // becomes "../b". After this a relative path can hold ".." only at its front, which is why
  // looking at the first part is enough.
  const fs::path relative = fs::path(path).lexically_normal();
  const bool leaves = relative.is_absolute() || (!relative.empty() && *relative.begin() == "..");
  return leaves ? fs::path() : folder / relative;
}

bool Put(const fs::path& file, std::string_view bytes, std::ios::openmode mode) {
  std::ofstream stream(file, std::ios::binary | mode);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what is still buffered, so a write that fails only then still turns the answer
  // to false. A file that did not open fails as well.
  stream.close();
  return stream.good();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  std::ifstream stream(file, std::ios::binary);
  // Opening a folder as a stream can succeed on Linux, hence the second test. An empty file gives
  // an empty string, not nullopt.
  if (!stream || fs::is_directory(file, error)) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

bool WriteFile(const fs::path& file, std::string_view bytes) { return Put(file, bytes, std::ios::trunc); }

// Made absolute at once, so a later change of the working directory does not move the folder.
DataFolder::DataFolder(const fs::path& folder) : _folder(fs::absolute(folder)) {
  const auto unusable = [this](std::string_view reason) {
    return std::runtime_error(fmt::format("cannot write to the data folder {}: {}", _folder.string(), reason));
  };
  std::error_code error;
  fs::create_directories(_folder, error);
  if (error) throw unusable(error.message());
  if (access(_folder.c_str(), W_OK) != 0) throw unusable(std::strerror(errno));
  // The lock belongs to this descriptor, which therefore stays open for the object's life.
  // O_CLOEXEC keeps a program started from the game from inheriting it and holding the lock on.
  _lock = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_lock < 0) throw unusable(std::strerror(errno));
  // The system lifts the lock however the process ends. A file system that has no locks is let through.
  if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when a constructor throws, so the descriptor is closed here.
    close(_lock);
    throw std::runtime_error(fmt::format("another game is already running on the data folder {}", _folder.string()));
  }
}

DataFolder::~DataFolder() {
  // The stores are closed while the lock is still held; left to the members' own destruction, they
  // would outlive it.
  _stores.clear();
  close(_lock);
}

std::optional<std::string> DataFolder::Read(std::string_view path) const { return ReadFile(Inside(_folder, path)); }

std::optional<std::uintmax_t> DataFolder::Size(std::string_view path) const {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(Inside(_folder, path), error);
  return error ? std::nullopt : std::optional(size);
}

bool DataFolder::Write(std::string_view path, std::string_view bytes) {
  const fs::path file = Prepare(path);
  // Without this test the draft of a refused path would be ".part" in the working directory.
  if (file.empty()) return false;
  const fs::path draft = file.string() + ".part";
  std::error_code error;
  if (WriteFile(draft, bytes)) {
    fs::rename(draft, file, error);
    if (!error) return true;
  }
  fs::remove(draft, error);
  return false;
}

bool DataFolder::Append(std::string_view path, std::string_view bytes) {
  return Put(Prepare(path), bytes, std::ios::app);
}

bool DataFolder::Rename(std::string_view from, std::string_view to) {
  std::error_code error;
  fs::rename(Inside(_folder, from), Prepare(to), error);
  return !error;
}

engine::IPreferences& DataFolder::OpenStore(std::string_view path) {
  // This leaves an empty slot when the path is refused below, and the next call with that path
  // tries again. Once filled, a slot is kept until destruction, so the reference handed out stays
  // valid.
  auto& store = _stores[std::string(path)];
  if (store) return *store;
  const fs::path file = Prepare(path);
  if (file.empty()) throw std::invalid_argument(fmt::format("{} is outside the data folder", path));
  store = std::make_unique<PreferenceStore>(file);
  return *store;
}

fs::path DataFolder::Prepare(std::string_view path) const {
  fs::path file = Inside(_folder, path);
  // If this fails, so does the write that follows.
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  return file;
}

AssetFolder::AssetFolder() {
  const fs::path executables = fs::read_symlink("/proc/self/exe").parent_path();
  for (const char* place : {"assets", TILEBELT_INSTALLED_ASSETS}) {
    // An absolute place replaces the executable's folder in this join, and a relative one is
    // resolved against it, so the installed path may be either.
    _folder = (executables / place).lexically_normal();
    if (fs::is_directory(_folder)) return;
  }
  throw std::runtime_error(fmt::format("the assets folder is missing from {}", executables.string()));
}

bool AssetFolder::Has(std::string_view path) const {
  std::error_code error;
  return fs::is_regular_file(Inside(_folder, path), error);
}

std::string AssetFolder::Read(std::string_view path) const {
  std::optional<std::string> bytes = ReadFile(Inside(_folder, path));
  if (!bytes) throw std::runtime_error(fmt::format("The asset {} is missing", path));
  return std::move(*bytes);
}

std::vector<std::string> AssetFolder::List(std::string_view folder) const {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that is missing or refused yields no entries, and so an empty list. Entries come in
  // no set order, hence the sort below.
  for (const fs::directory_entry& entry : fs::directory_iterator(Inside(_folder, folder), error)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace platform
