// One row of the open backpack: a chosen perk, and its Use button or its state.
#pragma once

#include <memory>

#include "core/prelude.hpp"

namespace game {

class PerkBoxView;
class PerkCapsule;

class PerkElement final : public Component {
 public:
  Ref<PerkBoxView> _perkBox;
  Ref<Text> _description;
  // Carries the button's `Btn_Controller`; shown only while the perk has uses left.
  Ref<Node> _btn_Use;
  Ref<Node> _txt_Active;
  Ref<Node> _txt_Inactive;
  Ref<Node> _txt_Used;
  // The whole row, which does what its Use button does.
  Ref<PointerTarget> _clickEventTrigger;

  // Without a perk the row is hidden.
  void Show(std::shared_ptr<PerkCapsule> perk);
  void Execute();

 private:
  bool HasUses() const;
  void SetupClickable();
  void CountUse();

  std::shared_ptr<PerkCapsule> _perk;
};

}  // namespace game
