// The keys by which texts are looked up.
#pragma once

#include <string>
#include <string_view>

namespace game::LocalizationKeys {

// Gives each text key one spelling, shared by the code that asks for a text and by the table in
// GetDefaultLanguageString. That table compares whole strings, and so does the test in
// GetLocalizedText that falls back to the default, so a key has to be passed on unaltered.
inline constexpr char BOOSTER_UNDO_NAME[] = "booster_undo_name";
// The three booster names fill {1}, {2} and {3} in the order undo, shuffle, erase.
inline constexpr char BOOSTER_SHUFFLE_NAME[] = "booster_shuffle_name";
inline constexpr char BOOSTER_ERASE_NAME[] = "booster_erase_name";
// From here down to TUTORIAL_BACKPACK_PERK_1 no key has an entry in the default table.
inline constexpr char TUTORIAL_MATCH3[] = "tutorial_match3";
inline constexpr char TUTORIAL_BOOSTER_SHUFFLE[] = "tutorial_booster_shuffle";
inline constexpr char TUTORIAL_BOOSTER_UNDO[] = "tutorial_booster_undo";
inline constexpr char TUTORIAL_BOOSTER_ERASE[] = "tutorial_booster_erase";
inline constexpr char TUTORIAL_BACKPACK_PERK_0[] = "tutorial_backpack_perk_0";
inline constexpr char TUTORIAL_BACKPACK_PERK_1[] = "tutorial_backpack_perk_1";
// Fills {4} inside other texts. Inserted values are not scanned again, so a placeholder written in
// this text would show as it stands when it is inserted there.
inline constexpr char TUTORIAL_BACKPACK_PERK_2[] = "tutorial_backpack_perk_2";
inline constexpr char TUTORIAL_CONTINUE[] = "tutorial_continue";
inline constexpr char TUTORIAL_COMPLETE_HEADER_0[] = "tutorial_complete_header_0";
inline constexpr char TUTORIAL_COMPLETE_BODY_0[] = "tutorial_complete_body_0";
inline constexpr char TUTORIAL_COMPLETE_HEADER_1[] = "tutorial_complete_header_1";
inline constexpr char TUTORIAL_COMPLETE_BODY_1[] = "tutorial_complete_body_1";
inline constexpr char TUTORIAL_COMPLETE_HEADER_2[] = "tutorial_complete_header_2";
// Unlike the other TUTORIAL_COMPLETE keys, this one has no entry in the default table, so
// GetDefaultLanguageString returns an empty string for it.
inline constexpr char TUTORIAL_COMPLETE_BODY_2[] = "tutorial_complete_body_2";
// None of the tooltip keys is in the default table, so their English has to be passed in as
// defaultText.
inline constexpr char TOOLTIP_NOT_ENOUGH_GEMS[] = "tooltip_not_enough_gems";
inline constexpr char TOOLTIP_NOT_ENOUGH_COINS[] = "tooltip_not_enough_coins";
inline constexpr char TOOLTIP_BOOSTER_UNDO_NO_ACTION[] = "tooltip_booster_undo_no_action";
inline constexpr char TOOLTIP_BOOSTER_MOVE_NO_ACTION[] = "tooltip_booster_move_no_action";
inline constexpr char TOOLTIP_BOOSTER_NO_CHARGES[] = "tooltip_booster_no_charges";
inline constexpr char TOOLTIP_LOCATION_COMING_SOON[] = "tooltip_location_coming_soon";
inline constexpr char TOOLTIP_COMING_SOON[] = "tooltip_coming_soon";
inline constexpr char TOOLTIP_CUSTOMIZATION_ACCEPT[] = "tooltip_customization_accept";
inline constexpr char TOOLTIP_NO_HEARTS[] = "tooltip_no_hearts";
inline constexpr char TOOLTIP_NO_INTERNET[] = "tooltip_no_internet";
inline constexpr char TOOLTIP_TUTORIAL_UPGRADE_FIRST[] = "tooltip_tutorial_upgrade_first";
inline constexpr char TOOLTIP_EYE_TOGGLE[] = "tooltip_eye_toggle";
inline constexpr char TOOLTIP_VIP_MAGNIFYING_GLASS[] = "tooltip_vip_magnifying_glass";
inline constexpr char TOOLTIP_VIP_PERKS[] = "tooltip_vip_perks";

// Empty for a key whose English text comes from its caller.
std::string GetDefaultLanguageString(std::string_view key);

}  // namespace game::LocalizationKeys
