// Keeps one failure one failure: exceptions are caught where the engine calls out, and reported.
#pragma once

#include <exception>
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.hpp"

namespace engine {

// Writes the text and a line break to the file descriptor whole, going on after a short or interrupted write. Answers
// whether it all went; it never throws, and a line that cannot be written is simply lost.
bool WriteLine(int descriptor, std::string_view text) noexcept;
// Every line for stderr goes through here: reporting must never fail in its turn. What is not printable in it, a line
// break or bytes that are not UTF-8 among them, is shown escaped (`Printable`), and a backslash doubled, so that a
// line stays one line of text and reads back to its bytes.
void WriteErrorLine(std::string_view text) noexcept;
template <class... Args>
void WriteErrorLine(fmt::format_string<Args...> format, Args&&... args) noexcept {
  try {
    // Most lines fit on the stack.
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
    WriteErrorLine(std::string_view(line.data(), line.size()));
  } catch (...) {
    // Out of memory, or a value that could not be formatted: the line is lost.
  }
}
// Each program's `main` calls it first. A closed standard stream is opened on /dev/null, so that no file opened later
// takes its number and gets its lines; a write to a closed pipe or past the file-size limit fails as any other write
// does, instead of ending the program.
void GuardStandardStreams() noexcept;

// Writes to stderr, adds to `CaughtErrors` and tells the error listener.
void ReportError(std::string_view message);
// The game's error channel.
void SetErrorListener(Owner owner, std::function<void(const std::string&)> listener);
// The errors of this run, oldest first; only the first few hundred are kept.
const std::vector<std::string>& CaughtErrors();
void ClearCaughtErrors();

template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    ReportError(error.what());
  }
}

}  // namespace engine
