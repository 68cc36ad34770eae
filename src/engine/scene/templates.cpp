/*
 * Keeps layouts in a map by path and builds them inside a scope that raises the world's build
 * depth, so create and enable hooks wait until the outermost scope closes.
 */
#include "engine/scene/templates.hpp"

#include <map>
#include <stdexcept>

#include "engine/scene/global.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

// The transparent comparison lets `find` take a `string_view` without making a string.
Global<std::map<std::string, Template, std::less<>>> templates;

}  // namespace

detail::BuildScope::BuildScope() { World::Current().BeginBuild(); }

detail::BuildScope::~BuildScope() { World::Current().EndBuild(); }

Node& Instantiate(const Template& layout, Node& parent) {
  if (!layout) throw std::invalid_argument("An empty template cannot be instantiated.");
  return Build([&]() -> Node& { return layout(parent); });
}

// Registering a path again replaces its layout.
void RegisterTemplate(std::string path, Template layout) { (*templates)[std::move(path)] = std::move(layout); }

const Template& FindTemplate(std::string_view path) {
  const auto found = templates->find(path);
  if (found == templates->end()) throw std::invalid_argument("There is no template \"" + std::string(path) + "\".");
  return found->second;
}

}  // namespace engine
