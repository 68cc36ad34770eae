// What the player sees between tapping a card and finding its perk in the backpack.
#pragma once

#include <memory>

#include "core/prelude.hpp"
#include "perks/perks.hpp"

namespace game {

class Element_Item_Perk;
class PerkCapsule;

// Brings the covered card to `centre`, spins it face up, and waits for a touch or for the player to have read it.
Routine SpinFaceUp(Ref<Element_Item_Perk> card, PERK_RARITY rarity, Vec3 centre);

// Sends the card's icon, as a child of `layer`, to the backpack, and ends shortly after it has dropped in.
Routine FlyToBackpack(Ref<Element_Item_Perk> card, std::shared_ptr<PerkCapsule> perk, Ref<Node> layer,
                      Ref<Node> backpack);

}  // namespace game
