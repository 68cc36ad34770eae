/*
 * Shows wallet amounts in labels and governs the plus sign of a header slot.
 */
#include "economy/wallet/resource_displays.hpp"

#include "core/game.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/widgets/text.hpp"
#include "level/master/master_mode.hpp"

namespace game {

void ShowResource::OnEnable() {
  Wallet().OnResourceChanged.Add(this, [this](ResourceType type, ResourceFlow, int) {
    if (type == _parts.showValueOfResource) Show();
  });
  // Changes made while the label was disabled were not heard, so it reads the amount afresh.
  Show();
}

void ShowResource::OnDisable() {
  // On shutdown the game may be gone before the label is.
  if (Game::IsReady()) Wallet().OnResourceChanged.Remove(this);
}

void ShowResource::Show() { _parts.text->SetText(std::to_string(Wallet().Get(_parts.showValueOfResource))); }

void ResourcesPanelObject::OnCreate() {
  if (HasNothingToOffer()) TogglePlusImage(false);
}

void ResourcesPanelObject::TogglePlusImage(bool shown) {
  // A request to show the plus is overruled where there is nothing to offer, and a slot may have
  // no plus at all.
  if (_parts.plusImage) _parts.plusImage->SetActive(shown && !HasNothingToOffer());
}

bool ResourcesPanelObject::HasNothingToOffer() const {
  return _parts.type == ResourceType::Gem && Game::IsReady() && MasterMode::IsMasterMode();
}

}  // namespace game
