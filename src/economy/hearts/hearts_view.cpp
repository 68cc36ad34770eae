/*
 * Refreshes a hearts counter, its clock and its add sign from the game's hearts on each update,
 * polling because the clock's text changes even while the count does not.
 */
#include "economy/hearts/hearts_view.hpp"

#include "core/utilities/utilities.hpp"
#include "economy/hearts/i_hearts_model.hpp"
#include "engine/widgets/text.hpp"

namespace game {

std::string HeartsClockText() {
  if (TheHearts().GetState() == HeartsState::FULL) return "Full";
  return Utilities::ConvertTimeToReadable(TheHearts().GetCooldown());
}

void HeartsView::OnUpdate() {
  _parts.heartsCount->SetText(std::to_string(TheHearts().Hearts()));
  _parts.heartsTimer->SetText(HeartsClockText());
  _parts.addSign->SetActive(TheHearts().GetState() != HeartsState::FULL);
}

}  // namespace game
