// What the engine and the game need of the device, as interfaces that the host supplies.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/object.hpp"

namespace engine {

class Mixer;

// Reads and writes are in memory; only `Flush` reaches the disk. A number read as the other numeric kind is that
// number when it converts exactly; any other key read as another kind gives the default.
class IPreferences {
 public:
  virtual ~IPreferences() = default;
  virtual bool Has(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int fallback) const = 0;
  virtual float GetFloat(std::string_view key, float fallback) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void Remove(std::string_view key) = 0;
  virtual void RemoveAll() = 0;
  virtual std::vector<std::string> Keys() const = 0;
  // Commits the changed keys in one transaction. On failure returns why, and keeps them for the next flush.
  [[nodiscard]] virtual std::optional<std::string> Flush() = 0;
  // What could not be read since the last call, each told once: damage found in the file when it was opened, and keys
  // that gave the default because they hold another kind or a number beyond it.
  virtual std::vector<std::string> TakeProblems() = 0;
  // The file was damaged when it was opened, and the store was started again with what could be read of it or of its
  // launch copy; or it was missing or empty, and it was started again with what could be read of the launch copy or of
  // a damaged file kept aside, which held something.
  virtual bool WasRebuilt() const = 0;
  // For a value that its reader could use only in part: told once, and the file is kept aside before it is replaced.
  virtual void ReportUnreadable(std::string_view key, std::string_view problem) = 0;
  // The keys that the damaged file listed, or the launch copy of a missing or empty one, and that neither it nor the
  // copy could give back.
  virtual std::vector<std::string> LostKeys() const = 0;
  // Makes the launch copy the store as it stands on the disk, so that damage later in this run, or at a later launch,
  // loses nothing saved before now. Does nothing for a store that holds nothing, that was rebuilt in this run from
  // nothing, or whose rebuild is not yet written whole. Answers why it could not, as when the file is damaged since or
  // the copy's draft is damaged as it is written.
  [[nodiscard]] virtual std::optional<std::string> RenewCopy() = 0;
};

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  int timeoutSeconds = 0;
  bool followRedirects = true;
};

struct HttpResponse {
  // Empty unless the connection itself failed.
  std::string error;
  int status = 0;
  std::string body;
};

class IHttp {
 public:
  virtual ~IHttp() = default;
  virtual bool IsNetworkReachable() const = 0;
  // Answers on a later frame, exactly once, unless the owner has gone.
  virtual void Get(const HttpRequest& request, Owner owner, std::function<void(const HttpResponse&)> answer) = 0;
  // Called by the runtime at the start of each frame.
  virtual void Poll() = 0;
};

// Files in the data folder, by relative path. Writing creates missing folders.
class IFiles {
 public:
  virtual ~IFiles() = default;
  virtual std::filesystem::path Folder() const = 0;
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  virtual std::optional<std::uintmax_t> Size(std::string_view path) const = 0;
  [[nodiscard]] virtual bool Write(std::string_view path, std::string_view bytes) = 0;
  [[nodiscard]] virtual bool Append(std::string_view path, std::string_view bytes) = 0;
  [[nodiscard]] virtual bool Rename(std::string_view from, std::string_view to) = 0;
  // A further key-value database in the folder, with the preferences' guarantees. Stays open for the run.
  virtual IPreferences& OpenStore(std::string_view path) = 0;
};

// The shipped files, by their path under the assets folder.
class IAssets {
 public:
  virtual ~IAssets() = default;
  virtual bool Has(std::string_view path) const = 0;
  // Throws when the file is missing.
  virtual std::string Read(std::string_view path) const = 0;
  // The names of the files in a folder, sorted.
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

class IDevice {
 public:
  virtual ~IDevice() = default;
  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(std::string_view text) = 0;
  // Only http, https and market addresses are opened.
  virtual bool OpenLink(std::string_view address) = 0;
  virtual void HapticPulse() = 0;
  // Saves the next drawn frame as a PNG in the data folder.
  virtual void CaptureScreen(std::string_view fileName) = 0;
};

class IClocks {
 public:
  virtual ~IClocks() = default;
  virtual double SecondsSinceLaunch() const = 0;
  virtual std::int64_t UnixSeconds() const = 0;
};

struct ApplicationFacts {
  std::string version;
  std::string identifier;
  std::string platform;
};

struct Services {
  IPreferences& preferences;
  IHttp& http;
  IFiles& files;
  IAssets& assets;
  IDevice& device;
  IClocks& clocks;
  Mixer& mixer;
  ApplicationFacts application;
};

// Those of the current runtime.
const Services& services();

}  // namespace engine
