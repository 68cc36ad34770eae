#include "core/config/remote_bounds.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <span>

#include "engine/data/json.hpp"
#include "engine/services/links.hpp"

namespace game {
namespace {

using engine::Json;

// Amounts, prices, counts, chances and levels: far beyond play, and a thousand of them still add up and scale by a
// thousand within 32 bits.
constexpr RemoteBounds kAmount{0, 1'000'000};
// Compared with 1 or 0 and never counted with.
constexpr RemoteBounds kSwitch{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
// Seconds of something on screen.
constexpr RemoteBounds kScreenSeconds{0, 3'600};
// Factors that scale an amount.
constexpr RemoteBounds kFactor{0, 100};

struct Member {
  std::string_view name;
  RemoteBounds bounds;
};

struct Key {
  std::string_view key;
  RemoteBounds bounds;
  std::span<const Member> members;
};

constexpr Member kHearts[] = {{"_penalty", {-1'000'000, 1'000'000}}, {"_enableHeartsRefillForAd", kSwitch}};
// A year: any moment of a membership stays far from the end of 32-bit time.
constexpr Member kVip[] = {{"showClaimDialogCooldownSec", {0, 31'536'000}}, {"durationSec", {0, 31'536'000}}};
constexpr Member kEyeTooltip[] = {{"totalMaxPressCount", {-1, 1'000'000}}};
constexpr Member kStore[] = {{"inapp_multipliers", kFactor}};
constexpr Member kPerks[] = {{"gamble_slot_multiply", kFactor}};
constexpr Member kPerksSettings[] = {{"afterRerollDisableForCurrentLevel", kSwitch}};
constexpr Member kNewLocation[] = {{"exchangeRate", {0, 1'000}}};
// 100 is a perk pick; a stage's difficulty is below it.
constexpr Member kScenario[] = {{"steps", {0, 100}}};
constexpr Member kBackpackReminders[] = {{"backpackReminderBubbleLifetimeSec", kScreenSeconds}};

// Every other key holds amounts.
constexpr Key kKeys[] = {
    {"debug_isEnabled", kSwitch},
    {"inapp_enabled", kSwitch},
    {"showNoAdsInShop", kSwitch},
    {"perks_first_predefined", kSwitch},
    {"hint_backpack", kSwitch},
    {"maskOverlayIsActive", kSwitch},
    {"tutorialLabelEnabled", kSwitch},
    {"isStagesProgressBarEnabled", kSwitch},
    {"banner_enabled", kSwitch},
    {"stage_difficulty_system", kSwitch},
    {"header_position_threshold", {0, 1}},
    {"maskOverlayDelay", kScreenSeconds},
    {"maskOverlayDelayBoosters", kScreenSeconds},
    {"maskOverlayAnimDuration", kScreenSeconds},
    {"booster_move_amount", {1, 1'000}},
    // Each location's 60 prices, added up for all of its levels.
    {"location_upgrades", {0, 100'000}},
    {"scenarioRawData", kAmount, kScenario},
    {"scenarioNoPerksRawData", kAmount, kScenario},
    {"heart_system_data", kAmount, kHearts},
    {"vipSettings", kAmount, kVip},
    {"tooltip_eye_toggle", kAmount, kEyeTooltip},
    {"inapp_pricing", kAmount, kStore},
    {"perks_info", kAmount, kPerks},
    {"perksSettings", kAmount, kPerksSettings},
    {"startNewLocationSettings", kAmount, kNewLocation},
    {"backpackReminders", kAmount, kBackpackReminders},
};

// A JSON text of settings: a table of chances, prices or rewards, some fifteen times the largest that the game ships.
constexpr std::size_t kSettings = 65'536;

struct TextKey {
  std::string_view key;
  std::size_t most;
  // The address of a web page, which the game opens.
  bool isWebLink = false;
};

// Every other key is a JSON text of settings.
constexpr TextKey kTextKeys[] = {
    // Nine names, and room for many more.
    {"location_sequence", 1'000},
    // The subscription's terms: with more, its confirmation would not fit a screen of 16 by 9.
    {"vip_buy_description", 1'200},
    {"privacy_policy_url", engine::kLongestLink, true},
    // A pattern uid for every stage of every level: twelve times the campaign that the game ships.
    {"puzzle_campaign_uids", 262'144},
};

const TextKey* FindText(std::string_view key) {
  const auto* found = std::ranges::find(kTextKeys, key, &TextKey::key);
  return found == std::end(kTextKeys) ? nullptr : found;
}

// The characters of UTF-8, up to a little over `most`.
std::size_t CharactersUpTo(std::string_view text, std::size_t most) {
  std::size_t characters = 0;
  for (const char byte : text) {
    if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80U && ++characters > most) break;
  }
  return characters;
}

std::optional<std::string> TextProblem(std::string_view place, std::string_view text, std::size_t most) {
  // A character takes at most four bytes.
  if (text.size() <= most) return std::nullopt;
  if (text.size() > 4 * most)
    return fmt::format("{} is {} bytes long, more than {} characters", place, text.size(), most);
  if (CharactersUpTo(text, most) <= most) return std::nullopt;
  return fmt::format("{} has more than {} characters", place, most);
}

const Key* Find(std::string_view key) {
  const auto* found = std::ranges::find(kKeys, key, &Key::key);
  return found == std::end(kKeys) ? nullptr : found;
}

std::optional<std::string> Problem(std::string_view place, double value, RemoteBounds bounds) {
  if (value >= bounds.least && value <= bounds.most) return std::nullopt;
  return fmt::format("{} is {}, outside {} to {}", place, value, bounds.least, bounds.most);
}

// `place` names the value in the text, `member` the innermost member around it.
std::optional<std::string> Search(std::string_view key, const Json& value, const std::string& place,
                                  std::string_view member) {
  switch (value.kind()) {
    case Json::Kind::Integer:
    case Json::Kind::Float:
      return Problem(place.empty() ? "the text" : place, value.AsNumber(), BoundsOf(key, member));
    case Json::Kind::String:
      return TextProblem(place.empty() ? "the text" : place, value.AsString(), kLongestTextInJson);
    case Json::Kind::Array: {
      const auto items = value.Items();
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (auto problem = Search(key, items[i], fmt::format("{}[{}]", place, i), member)) return problem;
      }
      return std::nullopt;
    }
    case Json::Kind::Object:
      for (const auto& [name, inner] : value.Members()) {
        if (auto problem = Search(key, inner, place.empty() ? name : place + "." + name, name)) return problem;
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

RemoteBounds BoundsOf(std::string_view key, std::string_view member) {
  const Key* found = Find(key);
  if (!found) return kAmount;
  const auto inner = std::ranges::find(found->members, member, &Member::name);
  return inner == found->members.end() ? found->bounds : inner->bounds;
}

std::optional<std::string> OutOfBounds(std::string_view key, double value) {
  return Problem("the value", value, BoundsOf(key));
}

std::optional<std::string> OutOfBounds(std::string_view key, const Json& text) { return Search(key, text, "", ""); }

std::size_t LongestText(std::string_view key) {
  const TextKey* found = FindText(key);
  return found ? found->most : kSettings;
}

std::optional<std::string> TooLong(std::string_view key, std::string_view text) {
  return TextProblem("the text", text, LongestText(key));
}

std::optional<std::string> Unusable(std::string_view key, std::string_view text) {
  if (auto tooLong = TooLong(key, text)) return tooLong;
  const TextKey* found = FindText(key);
  if (!found || !found->isWebLink || text.empty()) return std::nullopt;
  return engine::WhyNotWebLink(text);
}

}  // namespace game
