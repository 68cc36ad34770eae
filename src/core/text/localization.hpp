// Fills a text element from a key and its English default. There is no language table yet, so the default shows.
#pragma once

#include <string>
#include <string_view>

#include "core/prelude.hpp"
#include "core/text/localization_keys.hpp"
#include "core/text/text_style.hpp"

namespace game {

// As a component it localises the text on its own node, whose present content is the default.
class Localization final : public Component {
 public:
  // Also makes the element shrink a long text to fit.
  static void LocalizeText(Ref<Text> element, std::string_view key, std::string_view defaultTxt,
                           TEXT_STYLE txtStyle = TEXT_STYLE::DEFAULT, bool isFormatText = false,
                           bool isHighlightedFormat = false);
  static std::string GetLocalizedText(std::string_view defaultText, std::string_view key);
  static std::string GetLocalizedString(std::string_view key);
  // {0} is the number of tiles that the move booster takes, {1} to {3} the boosters' names, {4} the backpack's hint.
  static std::string FormatLocalizedText(std::string_view localTxt, bool formatLocalText, bool isHighlighted);
  static std::string GetHighlightedFormatString(std::string_view currentString, bool isHighlighted);

  std::string key;
  TEXT_STYLE txtStyle = TEXT_STYLE::DEFAULT;
  bool isFormat = false;
  Ref<Text> txtComponent;

 private:
  void OnEnable() override;
};

}  // namespace game
