/*
 * Translates a perk into what its box shows. `SetPerkCapsule` sets the icon, then looks up the
 * background, rarity and value providers through their interfaces and feeds each one it finds. A
 * box built without one of them simply goes without that part. The integers passed along are
 * indices into the lists that the layout code handed to the providers.
 */
#include "perks/cards/perk_box_view.hpp"

#include "core/logger.hpp"
#include "core/utilities/utilities.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "perks/effects/perk_capsule.hpp"

namespace game {
namespace {

constexpr int kPositiveBackground = 0;
constexpr int kNegativeBackground = 1;
constexpr int kVipBackground = 2;
constexpr int kRareStyle = 0;
constexpr int kVipStyle = 1;

int BackgroundOf(const PerkCapsule& perk) {
  // Tested first, so a negative VIP perk still gets the VIP background.
  if (perk.slot->isVipPerk()) return kVipBackground;
  return perk.basePerk->isNegative ? kNegativeBackground : kPositiveBackground;
}

int StyleOf(PERK_RARITY rarity) {
  if (rarity == PERK_RARITY::RARITY_VIP) return kVipStyle;
  return rarity == PERK_RARITY::RARITY_TOP ? kRareStyle : IRarityLabelProvider::kNoStyle;
}

}  // namespace

// `at` throws when the index has no picture, so the list needs all three, in the order of the
// constants above.
void PerkBackground::SetBackground(int value) { node().Get<Image>()->picture = _backgrounds.at(value); }

void PerkRarity::SetStyle(int value) {
  if (_styles.empty()) {
    Logger::Error(node().name + " : no styles attached");
    return;
  }
  // With a single style attached, the VIP index 1 is clamped to 0 and uses that one. `kNoStyle`
  // selects nothing, and the loop then hides them all.
  _selectedStyle = value == kNoStyle ? nullptr : _styles[std::clamp(value, 0, static_cast<int>(_styles.size()) - 1)];
  for (const auto& style : _styles) style->SetActive(style == _selectedStyle);
}

void PerkRarity::SetText(const std::string& text) {
  // Writes to the selected style alone, so `SetStyle` has to come first; with no style the text is
  // dropped.
  if (_selectedStyle) _selectedStyle->GetInChildren<Text>()->SetText(text);
}

void ChargesCapsule::SetText(const std::string& text) { node().Get<Text>()->SetText(text); }

void PerkBoxView::SetPerkCapsule(const PerkCapsule& capsule) {
  const PerkSlot& card = *capsule.slot;
  _icon->picture = capsule.basePerk->_visual;
  if (const auto background = node().GetInChildren<IBackgroundProvider>()) {
    background->SetBackground(BackgroundOf(capsule));
  }
  if (const auto rarity = node().GetInChildren<IRarityLabelProvider>()) {
    rarity->SetStyle(StyleOf(card.getPerkRarity()));
    rarity->SetText(card.getRarityName());
  }
  if (const auto value = node().GetInChildren<IPerkCapsuleProvider>()) {
    value->SetText(card.getDescriptionValue());
    // A negative perk has its value hidden, although the text was set.
    value->SetActive(!capsule.basePerk->isNegative);
  }
}

std::string CaptionOf(const PerkSlot& card) {
  std::string text = card.getDesciptionLong();
  // Cuts after the last character that is neither space nor newline. If there is none, the search
  // returns `npos`, adding 1 wraps to 0, and the whole text goes.
  text.erase(text.find_last_not_of(" \n") + 1);
  return Utilities::ConvertStringStyle(text, TEXT_STYLE::SENTENCE);
}

}  // namespace game
