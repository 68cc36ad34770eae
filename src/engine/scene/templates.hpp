// Layouts run at play time: built and wired first, with their hooks run after.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.hpp"

namespace engine {

namespace detail {
// Holds back the create and enable hooks of everything made while the outermost scope is open.
class BuildScope {
 public:
  BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
  ~BuildScope();
};
}  // namespace detail

// `const auto tile = Build([&] { return BuildTile(board); });` Every create hook runs, then every enable hook.
template <class Layout>
decltype(auto) Build(Layout&& layout) {
  const detail::BuildScope scope;
  return layout();
}

// A layout as a value: builds one object under the given parent and returns its root.
using Template = std::function<Node&(Node& parent)>;

Node& Instantiate(const Template& layout, Node& parent = SceneRoot());

// For templates that are asked for by path. An unknown path throws.
void RegisterTemplate(std::string path, Template layout);
const Template& FindTemplate(std::string_view path);

}  // namespace engine
