/*
 * Shows one chosen perk as a row and spends its uses. A press runs the perk's on-use effect, and a
 * use is counted only when that effect calls back; the row then redraws itself, and the listeners
 * and the backpack are told.
 */
#include "perks/backpack/perk_element.hpp"

#include <algorithm>

#include "engine/widgets/pointer.hpp"
#include "engine/widgets/text.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/backpack/perks_controller.hpp"
#include "perks/cards/perk_box_view.hpp"
#include "perks/effects/perk_capsule.hpp"

namespace game {
namespace {

constexpr float kClosesAfterUse = 0.05f;

}  // namespace

void PerkElement::Show(std::shared_ptr<PerkCapsule> perk) {
  _perk = std::move(perk);
  node().SetActive(_perk != nullptr);
  SetupClickable();
  if (!_perk) return;

  _perkBox->SetPerkCapsule(*_perk);
  std::string caption = CaptionOf(*_perk->slot);
  std::ranges::replace(caption, '\n', ' ');
  _description->SetText(caption);

  // A usable perk with uses left gets none of the three texts, as its button shows instead; when
  // the count falls from 1 to 0, the redraw swaps the button for the used text.
  const bool usable = _perk->IsUsable();
  _txt_Used->SetActive(usable && _perk->parameter <= 0);
  _txt_Active->SetActive(!usable && !_perk->IsComplete());
  _txt_Inactive->SetActive(!usable && _perk->IsComplete());
}

bool PerkElement::HasUses() const { return _perk && _perk->IsUsable() && _perk->parameter > 0; }

void PerkElement::SetupClickable() {
  _btn_Use->SetActive(HasUses());
  _clickEventTrigger->SetEnabled(HasUses());
}

void PerkElement::Execute() {
  if (!HasUses()) return;
  const IPerkEffect& effect = *_perk->basePerk->eff_holder_OnUse;
  effect.IsValid()([&] { effect.GetEffect()(0, [row = Ref<PerkElement>(this)] { row->CountUse(); }); });
}

void PerkElement::CountUse() {
  After(kClosesAfterUse, [] { BackpackController::CLOSE(); });
  _perk->slot->iWasUsed();
  --_perk->parameter;
  PerksController::OnPerkUsed();
  Show(_perk);
  BackpackController::REFRESH();
}

}  // namespace game
