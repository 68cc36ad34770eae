// The panel that covers the editor while an import or an export works through its records.
#pragma once

#include "core/prelude.hpp"

namespace game {

struct ProgressPanel {
  Ref<Node> root;
  Ref<Text> state;
  Ref<Image> bar;

  void Begin(std::string step) const;
  void Show(std::size_t done, std::size_t total) const;
  // Says that it is complete, for long enough to be read.
  Routine Complete() const;
  void Close() const { root->SetActive(false); }
};

ProgressPanel BuildProgressPanel(Node& parent);

}  // namespace game
