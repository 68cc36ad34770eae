// The keys of the preference store. Players' saves hold them, so even the misspelt ones must never change.
#pragma once

namespace game::A {

// A constant's name may change freely, because only its text is stored. The text is not derived
// from the name: `CONTENT_LOADED` stands for `puzzle_content_loaded`. Pass the constant, since a
// text typed by hand may match the name and miss the key.
inline constexpr char INITIALIZED[] = "initialized";
inline constexpr char DATALEDGER[] = "data_ledger";
inline constexpr char LAYERSOPTIONS[] = "layers_options";
inline constexpr char CONTENT_LOADED[] = "puzzle_content_loaded";
inline constexpr char CURRENT_LOCATION[] = "current_location_name";
inline constexpr char SESSION_DATA[] = "session_data";
inline constexpr char SESSION_ENDTIME[] = "session_endtime";
inline constexpr char SCENARIOS_LEDGER[] = "puzzle_scenarios_list";
// A prefix, not a whole key: location `park` and upgrade `bench` give `upgrdatparkbench`. A new
// key should not start with this text, or it could coincide with one made from ids.
inline constexpr char UPGRADE_DATA_STRING[] = "upgrdat";  // Followed by the location id + upgrade id.
inline constexpr char BOOSTERS_CURRENCY[] = "boosters_currency";
inline constexpr char SAVE_LOCATION_STRING[] = "location_progress_data";
// This text also begins the next three keys, so a search by prefix would find them as well.
// Compare complete keys.
inline constexpr char PREVIEW_LOCATION[] = "preview_loc";
inline constexpr char PREVIEW_LOCATION_STATE[] = "preview_loc_state";
inline constexpr char PREVIEW_LOCATION_NAME[] = "preview_loc_name";
// The id is part of the key, so each location has its own entry, such as
// `preview_loc_unlockedpark` for `park`. Renaming a location id would leave its old entry unread.
inline constexpr char PREVIEW_LOCATION_UNLOCKED[] = "preview_loc_unlocked";  // Followed by the current location id.
inline constexpr char PROGRESSION_REWARD_DATA[] = "progression_reward_data";
inline constexpr char PROGRESSION_REWARDS_GIVEN[] = "progression_rewards_given";
inline constexpr char PROGRESSION_REWARDS_VARIANT[] = "progression_rewards_variant";
inline constexpr char PATTERN_SEQUENCE_EASY[] = "pattern_sequence_easy";
inline constexpr char PATTERN_SEQUENCE_MEDIUM[] = "pattern_sequence_medium";
inline constexpr char PATTERN_SEQUENCE_HARD[] = "pattern_sequence_hard";
inline constexpr char PATTERN_SEQUENCE_MASTER[] = "pattern_sequence_master";
inline constexpr char SCENARIO_DATA[] = "scenario_data";
inline constexpr char DEFAULT_ITEM_POOL[] = "default_item_pool";
inline constexpr char DEFAULT_ITEM_POOL_SHIFT_LAST_LVL[] = "default_item_pool_shift_last_lvl";
inline constexpr char MASTER_MODE_LOCATION_SHIFT_LAST_LVL[] = "master_mode_location_shift_last_lvl";
// Shares its start with the key above and differs only after `last_`: one ends in `lvl`, the other
// in `location_index`.
inline constexpr char MASTER_MODE_LOCATION_SHIFT_LAST_LOCATION_INDEX[] =
    "master_mode_location_shift_last_location_index";
inline constexpr char CURRENT_SCENARIO_LAST_COMPLETED_STAGE[] = "current_scenario_last_completed_stage";
inline constexpr char CURRENT_SCENARIO_SKIP_STAGE_PURCHASES_COUNT[] = "current_scenario_skip_stage_purchases_count";
// Spelt with `hearth`, as the next key is, while `HEARTS_FOR_AD_NEXT_TIME` uses `hearts`. One
// cannot be guessed from another.
inline constexpr char HEARTS[] = "hearthstr";
inline constexpr char HEARTS_COOLDOWN[] = "hearthcooldown";
inline constexpr char HEARTS_FOR_AD_NEXT_TIME[] = "hearts_for_ad_next_time";
inline constexpr char HAPTICS[] = "haptics_setting";
inline constexpr char PUZZLE_HAPTICS[] = "puzzle_haptics_setting";
inline constexpr char MUSIC[] = "music_setting";
inline constexpr char SOUNDS[] = "sounds_setting";
inline constexpr char SHADOWS[] = "shadows_setting";
inline constexpr char BONUS_CUSTOMERS_COOLDOWN[] = "bonuscustomerscooldown";
inline constexpr char BONUS_CUST_COOLDOWN_INIT[] = "bonuscustcooldowninit";
inline constexpr char TUTORIAL_DEBUG[] = "tutorial_debug_setting";
inline constexpr char PUZZLENAME_DEBUG[] = "puzzlename_debug";
inline constexpr char TUTORIAL_EYE_TOGGLE[] = "tutorial_eye_toggle";
inline constexpr char CUTSCENE_USES[] = "cutsceneuses";
inline constexpr char MAIN_CHAR_COOLDOWN[] = "main_char_cooldown";
inline constexpr char IS_NO_ADS_PURCHASED[] = "is_no_ads_purchased";
inline constexpr char IS_NO_ADS_DIALOG_SHOWN[] = "is_no_ads_dialog_shown";
// For product type 2 the key is `buyoptionindex2`. The number is saved as part of the key, so
// renumbering the product types would attach stored indexes to other products.
inline constexpr char BUY_OPTION_INDEX[] = "buyoptionindex";  // Followed by the product type number 0 to 5.
inline constexpr char VIP_PREVIOUS_CLAIM_TIME[] = "vip_previous_claim_time";
inline constexpr char VIP_PLANNED_CLAIM_TIME[] = "vip_planned_claim_time";
inline constexpr char VIP_WAS_EVER_BOUGHT[] = "vip_was_ever_bought";
inline constexpr char VIP_FORCE_SHOW_COUNT[] = "vip_force_show_count";
inline constexpr char SPYGLASS_APPEAR_EFFECT[] = "spyglass_appear_effect";
inline constexpr char DEBUG_SHOW_RESOURCES[] = "debug_show_resources_in_puzzle";
inline constexpr char DEBUG_SHOW_TILE_TAG[] = "debug_show_tile_tag";
inline constexpr char DEBUG_SHOW_MOUSE_ICON[] = "debug_show_mouse_icon";
inline constexpr char DEBUG_MOUSE_ICON_STYLE_INDEX[] = "debug_mouse_icon_style_index";
inline constexpr char QUESTIONMARK_PERKS_USAGES_COUNT[] = "questionmark_perks_used";
inline constexpr char VIP_PERKS_USED[] = "vip_perks_used";
inline constexpr char CURRENT_VERSION[] = "user_data_current_version";
inline constexpr char CURRENT_LEVEL[] = "user_data_current_level";
inline constexpr char CURRENT_MASTER_LEVEL[] = "user_data_current_master_level";
inline constexpr char CURRENT_MASTER_LEVEL_POOL_INDEX[] = "current_master_level_pool_index";
inline constexpr char LAST_TIME_RATEAPP_DISPLAYED[] = "last_time_rateapp_displayed";
inline constexpr char APP_RATED[] = "app_rated";
inline constexpr char MASTER_MODE_DATA[] = "master_mode_data";
// The trailing underscore parts the prefix from the name: a member called `Ice` would give
// `is_mechanics_introduction_shown_Ice`. The name is thus part of the save, and after renaming the
// member the game would look up a new entry instead of the saved one.
inline constexpr char IS_MECHANICS_INTRODUCTION_SHOWN[] =
    "is_mechanics_introduction_shown_";  // Followed by the mechanic member name.

}  // namespace game::A
