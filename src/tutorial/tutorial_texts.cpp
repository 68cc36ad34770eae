/*
 * Maps tutorial types to analytics step names and stage counts to localisation keys. TrackStep
 * looks its name up first and sends nothing when there is none; both text functions go through
 * FillForStage, which checks the stage before Fill touches the text.
 */
#include "tutorial/tutorial_texts.hpp"

#include "core/text/localization.hpp"
#include "core/text/localization_keys.hpp"
#include "monetisation/analytics/game_analytics.hpp"

namespace game::TutorialTexts {
namespace {

constexpr int kPraisedStages = 3;

void Fill(Ref<Text> text, const std::string& key, TEXT_STYLE style) {
  Localization::LocalizeText(text, key, LocalizationKeys::GetDefaultLanguageString(key), style);
}

void FillForStage(Ref<Text> text, const std::string& keyPrefix, int stage, TEXT_STYLE style) {
  // Stages count from 1 but the keys from 0: after stage 2 the header uses
  // "tutorial_complete_header_1". Stage 0 or 4 builds no key, so no lookup is made for wording
  // outside the range.
  if (stage >= 1 && stage <= kPraisedStages) Fill(text, keyPrefix + std::to_string(stage - 1), style);
}

}  // namespace

std::string_view GetTutorialStepNameString(TutorialType type) {
  using enum TutorialType;
  constexpr std::pair<TutorialType, std::string_view> kNames[] = {
      {MATCH3_1, "01_0_match_tiles"},
      {MATCH3_2, "01_1_match_tiles"},
      {MATCH3_3, "01_2_match_tiles"},
      {UPGRADE_BUY, "01_3_upgrade_buy"},
      {UPGRADE_CUSTOMIZE, "01_4_upgrade_customize"},
      {UPGRADE_PLAY, "01_5_upgrade_startpuzzle"},
      {BOOSTER_SHUFFLE, "02_0_use_shuffle"},
      {BOOSTER_UNDO, "02_1_use_undo"},
      {BOOSTER_MOVE, "02_2_use_erase"},
      {BACKPACK_PERK, "03_0_use_perk"},
  };
  for (const auto& [step, name] : kNames) {
    if (step == type) return name;
  }
  // NONE and MATCH3 have no row in the table and end here; TrackStep relies on the empty name to
  // stay silent.
  return {};
}

void TrackStep(TutorialType type) {
  const std::string_view name = GetTutorialStepNameString(type);
  if (!name.empty()) GameAnalytics::TrackTutorialStep(name);
}

void CompleteHeaderText(int currentStage, Ref<Text> text) {
  FillForStage(text, "tutorial_complete_header_", currentStage, TEXT_STYLE::TITLE);
}

void CompleteBodyText(int currentStage, Ref<Text> bodyText) {
  FillForStage(bodyText, "tutorial_complete_body_", currentStage, TEXT_STYLE::SENTENCE);
}

}  // namespace game::TutorialTexts
