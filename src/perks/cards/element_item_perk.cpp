/*
 * Moves one offer card through its life: `Fill` resets it for a new perk, `SetCardState` picks
 * whether the face, the cover or both are active, and `Dismiss` sends it off. Face and cover are
 * separate nodes. The face hangs in a masked window whose mask works only during a peek, when the
 * cover stays visible around the lens.
 */
#include "perks/cards/element_item_perk.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/pointer.hpp"
#include "engine/widgets/text.hpp"
#include "perks/cards/cover_element.hpp"
#include "perks/cards/perk_box_view.hpp"
#include "perks/effects/perk_capsule.hpp"
#include "perks/offer/inspect_visual_effect.hpp"

namespace game {
namespace {

constexpr float _card_fade_duration = 0.25f;
constexpr float _card_scale_duration = 0.3f;
constexpr float _card_finalScale = 0.6f;

}  // namespace

Image& Element_Item_Perk::icon() const { return _parts.box->icon(); }

void Element_Item_Perk::Fill(const PerkCapsule& perk) {
  // Tweens left from the last `Dismiss` would go on writing scale and alpha over the values set
  // below, so they are stopped first.
  tween::Kill(node());
  tween::Kill(_parts.canvasGroup);
  node().SetLocalPosition(_home);
  node().SetLocalScale(1);
  _parts.canvasGroup->alpha = 1;
  _parts.vfx_choose->SetActive(false);

  _parts.box->SetPerkCapsule(perk);
  _parts.description->SetText(CaptionOf(*perk.slot));
  icon().color = kWhite;
  cover().ShowParticles(true);
  SetClickability(true);
}

void Element_Item_Perk::SetCardState(CardState state) {
  _cardState = state;
  if (state == CardState::BEING_INSPECTED) {
    Inspect();
    return;
  }
  node().Get<InspectVisualEffect>()->StopEffect();
  _parts.maskObject->node().SetActive(state == CardState::UNCOVERED);
  _parts.maskObject->SetEnabled(false);
  cover().node().SetActive(state == CardState::COVERED);
  PinFace();
}

// Does not touch `_cardState`. After a direct call, `SetCardState(GetCardState())` therefore ends
// the peek and brings back the earlier look.
void Element_Item_Perk::Inspect() {
  node().Get<IInspectEffect>()->PlayEffect();
  _parts.maskObject->node().SetActive(true);
  _parts.maskObject->SetEnabled(true);
  cover().node().SetActive(true);
}

// The face stays on the card wherever the window goes, so the lens magnifies what is under it.
void Element_Item_Perk::PinFace() { _parts.inter->SetLocalPosition(-_parts.maskObject->node().localPosition()); }

// The card and its cover have a pointer target each, and both must change together or one would
// still take taps.
void Element_Item_Perk::SetClickability(bool enabled) {
  _parts.trigger->SetEnabled(enabled);
  cover().SetTrigger(enabled);
}

void Element_Item_Perk::Dismiss(float delay) {
  cover().ShowParticles(false);
  // Fade and shrink start together but differ in length: with a delay of 0.5 the fade ends at 0.75
  // and the shrink at 0.8.
  tween::Fade(*_parts.canvasGroup, 0, _card_fade_duration).Delay(delay);
  tween::Kill(node());
  tween::Scale(node(), _card_finalScale, _card_scale_duration).Ease(ease::OutCubic).Delay(delay);
}

}  // namespace game
