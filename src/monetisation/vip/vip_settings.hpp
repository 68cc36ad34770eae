// The membership's terms, rewards and texts, and the spyglass refill.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class ResourceType;

struct VIPSettingsResourceReward {
  ResourceType resourceType{};
  int count = 0;
};
BOOST_DESCRIBE_STRUCT(VIPSettingsResourceReward, (), (resourceType, count))

struct SpyGlassesRefillment {
  std::optional<VIPSettingsResourceReward> price;
  std::string refillText;
  std::string timerText;
  int refillAmount = 0;
  std::string refillIsReadyText;
};
BOOST_DESCRIBE_STRUCT(SpyGlassesRefillment, (), (price, refillText, timerText, refillAmount, refillIsReadyText))

struct VIPSettings {
  // Reports a refill block that has no price.
  bool Validate() const;

  int showClaimDialogCooldownSec = 0;
  int durationSec = 0;
  int showSpyglassMinLevel = 0;
  int initialSpyglassCharges = 0;
  std::string vipDialogTopDescriptionText;
  std::string vipDialogBottomDescriptionText;
  std::string vipDialogDurationTextSingular;
  std::string vipDialogDurationTextPlural;
  std::string vipClaimRewardDialogDurationTextSingular;
  std::string vipClaimRewardDialogDurationTextPlural;
  std::string vipPurchaseConfirmationText;
  std::vector<VIPSettingsResourceReward> resourcesRewards;
  // In the game's settings it always has a price: a broken block gives way to the built-in one.
  SpyGlassesRefillment spyGlassesRefillment;
  int minLevelToForceShowVIPDialog = 0;
};
BOOST_DESCRIBE_STRUCT(VIPSettings, (),
                      (showClaimDialogCooldownSec, durationSec, showSpyglassMinLevel, initialSpyglassCharges,
                       vipDialogTopDescriptionText, vipDialogBottomDescriptionText, vipDialogDurationTextSingular,
                       vipDialogDurationTextPlural, vipClaimRewardDialogDurationTextSingular,
                       vipClaimRewardDialogDurationTextPlural, vipPurchaseConfirmationText, resourcesRewards,
                       spyGlassesRefillment, minLevelToForceShowVIPDialog))

}  // namespace game
