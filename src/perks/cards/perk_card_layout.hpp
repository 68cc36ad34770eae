// A perk as the offer shows it, on a card, and as the backpack shows it, in a small box.
#pragma once

#include "core/prelude.hpp"
#include "engine/widgets/rect.hpp"
#include "ui/theme/buttons.hpp"

namespace game {

class Element_Item_Perk;
class PerkBoxView;

inline constexpr Vec2 kPerkCardSize{372, 680};
inline constexpr Vec2 kPerkBoxSize{190, 200};

struct PerkCard {
  Ref<Element_Item_Perk> card;
  theme::ButtonView button;
  theme::ButtonView coverButton;
};

PerkCard BuildPerkCard(Node& parent, int position, Vec2 offset);
Ref<PerkBoxView> BuildPerkBox(Node& parent, const Place& where);

}  // namespace game
