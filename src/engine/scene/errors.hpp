// Keeps one failure one failure: exceptions are caught where the engine calls out, and reported.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.hpp"

namespace engine {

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
