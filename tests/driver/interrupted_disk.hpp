// A writer cut short at its nth call into the file system: killed there, as a crash would, or refused from there on, as
// a full disk would. It counts SQLite's writes and removals and each step that a store names of its own.
#pragma once

#include <cerrno>
#include <csignal>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace driver {

class InterruptedDisk {
 public:
  enum class Cut { Kill, Fill };

  // From now on, the nth call is the last to be let through unharmed: it kills, or it and every one after it fail.
  static void CutAt(Cut cut, int nth) {
    Mode() = cut;
    Left() = nth;
    Hook<0, ssize_t, int, const void*, std::size_t>("write");
    Hook<1, ssize_t, int, const void*, std::size_t, off_t>("pwrite");
    Hook<2, ssize_t, int, const void*, std::size_t, off_t>("pwrite64");
    Hook<3, int, const char*>("unlink");
    Hook<4, int, int, off_t>("ftruncate");
  }
  static void Mend() {
    Left() = std::numeric_limits<int>::max();
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    system->xSetSystemCall(system, nullptr, nullptr);
  }
  // Whether the cut was reached.
  static bool WasCut() { return Left() <= 0; }

  // For a store's own steps.
  static std::optional<std::string> Step(std::string_view /*step*/) {
    if (Refuses()) return "No space left on device";
    return std::nullopt;
  }

 private:
  static Cut& Mode() {
    static Cut mode = Cut::Kill;
    return mode;
  }
  static int& Left() {
    static int left = std::numeric_limits<int>::max();
    return left;
  }
  static bool Refuses() {
    if (--Left() > 0) return false;
    if (Mode() == Cut::Kill) std::raise(SIGKILL);
    errno = ENOSPC;
    return true;
  }

  template <int kWhich, class Result, class... Args>
  static void Hook(const char* name) {
    static Result (*real)(Args...) = nullptr;
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    if (!real) real = reinterpret_cast<Result (*)(Args...)>(system->xGetSystemCall(system, name));
    if (!real) return;
    Result (*cut)(Args...) = [](Args... arguments) -> Result {
      if (Refuses()) return -1;
      return real(arguments...);
    };
    system->xSetSystemCall(system, name, reinterpret_cast<sqlite3_syscall_ptr>(cut));
  }
};

}  // namespace driver
