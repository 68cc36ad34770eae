// Knows whether any panel or dialog of the map screen is up.
#pragma once

#include <set>
#include <typeindex>

#include "core/prelude.hpp"

namespace game {

class TempMenuPanelsController final : public Component {
 public:
  // The screen's own panels; dialogs made at play time report themselves.
  Refs<Node> _panels;

  bool IsAnyPanelActive() const;
  template <class T>
  void PanelOpened() {
    Opened(typeid(T));
  }
  template <class T>
  void PanelClosed() {
    _instantiatedPanels.erase(typeid(T));
  }

 private:
  void Opened(std::type_index kind);

  std::set<std::type_index> _instantiatedPanels;
};

}  // namespace game
