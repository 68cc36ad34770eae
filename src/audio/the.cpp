/*
 * Keeps the one sound catalogue, and a music switcher that is built on its first request.
 */
#include "audio/the.hpp"

#include <memory>

namespace game {
namespace {

Global<Sounds> catalogue;
Global<std::unique_ptr<MusicSwitcher>> director;

}  // namespace

Sounds& The::Sounds() { return *catalogue; }

MusicSwitcher& The::Switcher() {
  if (!*director) director = std::make_unique<MusicSwitcher>();
  return **director;
}

}  // namespace game
