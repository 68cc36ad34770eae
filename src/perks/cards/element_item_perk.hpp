// One card of the offer, face up or under its cover.
#pragma once

#include "perks/offer/inspect.hpp"

namespace engine {
class Mask;
}

namespace game {

class CoverElement;
class PerkBoxView;
class PerkCapsule;

enum class CardState { COVERED, UNCOVERED, BEING_INSPECTED };

class Element_Item_Perk final : public Component, public IInspectable {
 public:
  using CardState = game::CardState;

  struct Parts {
    Ref<PerkBoxView> box;
    Ref<Text> description;
    // The face lies in this window, over the cover. During a peek the window is the lens.
    Ref<Mask> maskObject;
    Ref<Node> inter;
    Ref<CoverElement> cover;
    Ref<Node> vfx_choose;
    Ref<CanvasGroup> canvasGroup;
    Ref<PointerTarget> trigger;
  };
  explicit Element_Item_Perk(const Parts& parts) : _parts(parts) {}

  CoverElement& cover() const { return *_parts.cover; }
  Image& icon() const;

  // Also undoes whatever the last pick did to the card.
  void Fill(const PerkCapsule& perk);
  // A peek leaves a covered card `COVERED`.
  CardState GetCardState() const { return _cardState; }
  void SetCardState(CardState state);
  void Inspect() override;
  void SetClickability(bool enabled);
  void ShowChosen() { _parts.vfx_choose->SetActive(true); }
  // Fades and shrinks away.
  void Dismiss(float delay);

 private:
  void OnAttach() override { _home = node().localPosition(); }
  void OnLateUpdate() override { PinFace(); }
  void PinFace();

  Parts _parts;
  CardState _cardState = CardState::UNCOVERED;
  Vec3 _home = kZero;
};

}  // namespace game
