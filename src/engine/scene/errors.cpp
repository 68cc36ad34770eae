#include "engine/scene/errors.hpp"

#include <fmt/format.h>

#include "engine/scene/event.hpp"

namespace engine {
namespace {

constexpr std::size_t kMostErrorsKept = 500;

std::vector<std::string> caught;
Callback<const std::string&> errorListener;
bool reporting = false;

}  // namespace

void ReportError(std::string_view message) {
  fmt::print(stderr, "error: {}\n", message);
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
