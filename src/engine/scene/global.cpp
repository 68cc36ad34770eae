#include "engine/scene/global.hpp"

#include <deque>

namespace engine::detail {
namespace {

// A deque, because a reset may touch a function's static `Global` for the first time and so register another.
std::deque<std::function<void()>>& Resets() {
  static std::deque<std::function<void()>> resets;
  return resets;
}

}  // namespace

void RegisterGlobal(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetGlobals() {
  for (std::size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

}  // namespace engine::detail
