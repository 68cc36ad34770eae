// One card of the offer, face up or under its cover.
#pragma once

#include "core/prelude.hpp"

namespace game {

enum class CardState { COVERED, UNCOVERED, BEING_INSPECTED };

class Element_Item_Perk final : public Component {
 public:
  using CardState = game::CardState;

  CardState GetCardState() const { return _cardState; }

 private:
  CardState _cardState = CardState::UNCOVERED;
};

}  // namespace game
