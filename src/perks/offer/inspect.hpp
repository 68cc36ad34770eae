// Spends a spyglass on a peek at a covered card.
#pragma once

#include "core/prelude.hpp"

namespace game {

class IInspectable {
 public:
  virtual ~IInspectable() = default;

  virtual void Inspect() = 0;
};

// Sits above the cards.
class Inspect final : public Component {
 public:
  Ref<PointerTarget> _btnInspectTrigger;

  void InspectCard(int index);
  void ResetInspect();

 private:
  void OnEnable() override { ResetInspect(); }
};

}  // namespace game
