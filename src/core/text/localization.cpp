/*
 * Turns a key and an English default into the text on screen. The key is looked up, the default
 * stands in when the lookup gives back only the key, placeholders are filled, and the letter case
 * is applied last. The component sends its own node's text along the same path whenever it is
 * enabled.
 */
#include "core/text/localization.hpp"

#include <fmt/format.h>

#include "core/config/settings.hpp"
#include "core/game.hpp"
#include "core/text/string_extension.hpp"
#include "core/utilities/utilities.hpp"
#include "engine/widgets/text.hpp"
#include "kit/pellora.hpp"
#include "ui/theme/palette.hpp"

namespace game {

std::string LocalizationKeys::GetDefaultLanguageString(std::string_view key) {
  static constexpr std::pair<std::string_view, std::string_view> kDefaults[] = {
      {TUTORIAL_BACKPACK_PERK_2, "or get 'em on level complete"},
      {TUTORIAL_CONTINUE, "tap to continue"},
      {TUTORIAL_COMPLETE_HEADER_0, "Good Job!"},
      {TUTORIAL_COMPLETE_BODY_0, "Let's try another one!"},
      {TUTORIAL_COMPLETE_HEADER_1, "Nice!"},
      {TUTORIAL_COMPLETE_BODY_1, "One last time!"},
      {TUTORIAL_COMPLETE_HEADER_2, "You Did It!"},
  };
  for (const auto& [known, text] : kDefaults) {
    if (known == key) return std::string(text);
  }
  return {};
}

void Localization::LocalizeText(Ref<Text> element, std::string_view key, std::string_view defaultTxt,
                                TEXT_STYLE txtStyle, bool isFormatText, bool isHighlightedFormat) {
  if (!element) return;
  // Placeholders are filled before the letter case is applied, so the inserted words take the same
  // style as the text around them.
  const std::string text = FormatLocalizedText(GetLocalizedText(defaultTxt, key), isFormatText, isHighlightedFormat);
  element->SetText(Utilities::ConvertStringStyle(text, txtStyle));

  TextStyle style = element->style();
  // A minimum size that is already set is kept.
  if (style.minSize > 0) return;
  // Taking the smaller value keeps the minimum from exceeding the size of a text that is already
  // below kSmallest.
  style.minSize = std::min(style.size, theme::type::kSmallest);
  element->SetStyle(style);
}

std::string Localization::GetLocalizedText(std::string_view defaultText, std::string_view key) {
  const std::string text = GetLocalizedString(key);
  // A result equal to the key means that no text was found. An empty key ends here too and gives
  // the default.
  return text == key ? std::string(defaultText) : text;
}

std::string Localization::GetLocalizedString(std::string_view key) {
  return StringExtension::Replace(key, "\\n", "\n");
}

namespace {

// Once the game has started, the value that its settings have checked.
int BoosterMoveAmount() {
  // Before the root is ready the Settings accessor could throw, so the amount is read straight
  // from the analytics kit's configuration.
  return Game::IsReady() ? Game::Instance()->Settings().Remote().Booster_move_amount()
                         : kit::Pellora::gameConfig().booster_move_amount;
}

}  // namespace

std::string Localization::FormatLocalizedText(std::string_view localTxt, bool formatLocalText, bool isHighlighted) {
  using namespace LocalizationKeys;
  if (!formatLocalText) return std::string(localTxt);
  const auto word = [isHighlighted](std::string_view defaultText, std::string_view wordKey) {
    return GetHighlightedFormatString(GetLocalizedText(defaultText, wordKey), isHighlighted);
  };
  // The position in this list is the placeholder's number, so the order must not change. With
  // highlighting off, "Use {1}" becomes "Use Undo". The number in {0} is never highlighted,
  // because it does not go through word.
  return StringExtension::FillPlaceholders(
      localTxt, {std::to_string(BoosterMoveAmount()), word("Undo", BOOSTER_UNDO_NAME),
                 word("Shuffle", BOOSTER_SHUFFLE_NAME), word("Erase", BOOSTER_ERASE_NAME),
                 word(GetDefaultLanguageString(TUTORIAL_BACKPACK_PERK_2), TUTORIAL_BACKPACK_PERK_2)});
}

std::string Localization::GetHighlightedFormatString(std::string_view currentString, bool isHighlighted) {
  return isHighlighted ? fmt::format("<color=#FFD300>{}</color>", currentString) : std::string(currentString);
}

void Localization::OnEnable() {
  if (!txtComponent) txtComponent = node().Get<Text>();
  if (txtComponent) LocalizeText(txtComponent, key, txtComponent->text(), txtStyle, isFormat);
}

}  // namespace game
