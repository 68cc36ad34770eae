/*
 * Copies, syncs, renames and compares whole files with POSIX calls, turning errno into the text
 * that a failure returns. CopyWhole drives most of it: Copy fills and syncs a ".part" draft, the
 * check may refuse it, and RenameLasting moves it into place and syncs the folder. The order
 * matters, since the bytes must be on the disk before the name points at them. A step callback,
 * where given, can stop the work by answering with a problem.
 */
#include "platform/storage/disk.hpp"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace platform::storage {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChunk = std::size_t{1} << 16;

// Reads errno, so call it straight after the call that failed, before another one overwrites it.
std::string SystemError(std::string_view what, const fs::path& file) {
  return fmt::format("{} {}: {}", what, file.string(), std::strerror(errno));
}

// Owns one descriptor. The negative result of a failed open may be held too and is never closed.
// Close() leaves -1 behind, so the destructor does not close a number that the system may have
// handed out again.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (_descriptor >= 0) close(_descriptor);
  }
  int get() const { return _descriptor; }
  // A failed close may be the first word of a write that did not reach the disk.
  bool Close() { return close(std::exchange(_descriptor, -1)) == 0; }

 private:
  int _descriptor;
};

// One write may take only part of the bytes: if 40000 of 65536 go through, the loop comes round
// for the other 25536.
bool WriteAll(int descriptor, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(descriptor, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of zero bytes sets no errno, so one is set here for SystemError to report.
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

std::optional<std::string> Copy(const fs::path& from, const fs::path& to) {
  const Descriptor source(open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (source.get() < 0) return SystemError("cannot read", from);
  Descriptor target(open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (target.get() < 0) return SystemError("cannot write", to);
  std::array<char, kChunk> buffer{};
  for (;;) {
    const ssize_t read = ::read(source.get(), buffer.data(), buffer.size());
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return SystemError("cannot read", from);
    if (read == 0) break;
    if (!WriteAll(target.get(), buffer.data(), static_cast<std::size_t>(read))) return SystemError("cannot write", to);
  }
  // The destructor drops the result of its close, so the target is closed by hand here, once its
  // bytes are synced.
  if (fsync(target.get()) != 0 || !target.Close()) return SystemError("cannot write", to);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CopyWhole(const fs::path& from, const fs::path& to, const DiskStep& step,
                                     const DraftCheck& check) {
  const fs::path draft = to.string() + ".part";
  // The first problem skips every later stage, falls through to the removal of the draft and is
  // what the caller gets.
  std::optional<std::string> problem = step ? step("copy " + to.filename().string()) : std::nullopt;
  if (!problem) problem = Copy(from, draft);
  if (!problem && check) {
    problem = step ? step("check " + draft.filename().string()) : std::nullopt;
    if (!problem) problem = check(draft);
  }
  if (!problem) problem = RenameLasting(draft, to, step);
  if (problem) {
    std::error_code ignored;
    fs::remove(draft, ignored);
  }
  return problem;
}

std::optional<std::string> SyncFile(const fs::path& file) {
  // A descriptor opened for reading is enough: fsync flushes the file's data, whoever wrote it.
  Descriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (opened.get() < 0 || fsync(opened.get()) != 0 || !opened.Close()) return SystemError("cannot write", file);
  return std::nullopt;
}

// A problem from the second step or from the folder's sync comes after the rename, so `to` already
// names the new file by then.
std::optional<std::string> RenameLasting(const fs::path& from, const fs::path& to, const DiskStep& step) {
  if (auto problem = step ? step("rename to " + to.filename().string()) : std::nullopt) return problem;
  if (std::rename(from.c_str(), to.c_str()) != 0) return SystemError("cannot rename to", to);
  if (auto problem = step ? step("sync the folder of " + to.filename().string()) : std::nullopt) return problem;
  // Where the folder cannot be opened to sync it, the rename still happened and the system keeps it in time.
  const fs::path folder = to.has_parent_path() ? to.parent_path() : fs::path(".");
  const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // EINVAL means that this kind of file cannot be synced, which is not counted as a failure.
  if (opened.get() >= 0 && fsync(opened.get()) != 0 && errno != EINVAL) return SystemError("cannot write", folder);
  return std::nullopt;
}

bool SameBytes(const fs::path& one, const fs::path& other) {
  std::error_code error;
  // A size that cannot be read comes back as the largest value, so one failure shows as a
  // mismatch; `error` catches the case where both fail.
  if (fs::file_size(one, error) != fs::file_size(other, error) || error) return false;
  const Descriptor first(open(one.c_str(), O_RDONLY | O_CLOEXEC));
  const Descriptor second(open(other.c_str(), O_RDONLY | O_CLOEXEC));
  if (first.get() < 0 || second.get() < 0) return false;
  std::array<char, kChunk> a{};
  std::array<char, kChunk> b{};
  for (;;) {
    const ssize_t readA = read(first.get(), a.data(), a.size());
    if (readA < 0) return false;
    std::size_t readB = 0;
    // The second file may give fewer bytes per read than the first, so its block is filled up to
    // readA before the two are compared.
    while (readB < static_cast<std::size_t>(readA)) {
      const ssize_t more = read(second.get(), b.data() + readB, static_cast<std::size_t>(readA) - readB);
      if (more <= 0) return false;
      readB += static_cast<std::size_t>(more);
    }
    if (readA == 0) return true;
    if (std::memcmp(a.data(), b.data(), readB) != 0) return false;
  }
}

}  // namespace platform::storage
