#include "engine/scene/errors.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include "engine/data/utf8.hpp"
#include "engine/scene/event.hpp"

namespace engine {
namespace {

constexpr std::size_t kMostErrorsKept = 500;

std::vector<std::string> caught;
Callback<const std::string&> errorListener;
bool reporting = false;

}  // namespace

bool WriteLine(int descriptor, std::string_view text) noexcept {
  static constexpr char kBreak = '\n';
  // One call for the text and its break, so that lines from elsewhere are not cut into it.
  std::array<iovec, 2> parts{{{const_cast<char*>(text.data()), text.size()}, {const_cast<char*>(&kBreak), 1}}};
  std::size_t first = 0;
  while (first < parts.size()) {
    const ssize_t written = writev(descriptor, &parts[first], static_cast<int>(parts.size() - first));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    for (auto left = static_cast<std::size_t>(written); left > 0 && first < parts.size();) {
      const std::size_t taken = std::min(left, parts[first].iov_len);
      parts[first].iov_base = static_cast<char*>(parts[first].iov_base) + taken;
      parts[first].iov_len -= taken;
      left -= taken;
      if (parts[first].iov_len == 0) ++first;
    }
  }
  return true;
}

void WriteErrorLine(std::string_view text) noexcept {
  try {
    WriteLine(STDERR_FILENO, Printable(text));
  } catch (...) {
    // Out of memory: the line is lost.
  }
}

void GuardStandardStreams() noexcept {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
    // The lowest free number is the one just found closed.
    const int nowhere = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (nowhere >= 0 && nowhere != stream) close(nowhere);
  }
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

void ReportError(std::string_view message) {
  WriteErrorLine("error: {}", message);
  if (caught.size() < kMostErrorsKept) caught.emplace_back(message);
  // A listener that fails must not be told of its own failure.
  if (std::exchange(reporting, true)) return;
  errorListener(std::string(message));
  reporting = false;
}

void SetErrorListener(Owner owner, std::function<void(const std::string&)> listener) {
  errorListener.Set(owner, std::move(listener));
}

const std::vector<std::string>& CaughtErrors() { return caught; }

void ClearCaughtErrors() { caught.clear(); }

}  // namespace engine
