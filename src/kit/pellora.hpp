// The publisher's kit as the game sees it: remote configuration, analytics, adverts and the premium flag.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.hpp"
#include "kit/pellora_game_config.hpp"
#include "kit/setup.hpp"

namespace kit {

class IAdverts;
class IPurchaseService;

using PelloraConfig = Setup;

struct RemoteConfig {
  struct Runtime {
    int segment = 0;
  };
  std::optional<Runtime> runtime;
};

namespace Pellora {

// Lasts as long as the engine's runtime. Before it, the configuration is the built-in one and events are dropped.
void init(const PelloraConfig& config);
bool isStarted();
// It has also finished starting.
bool isInitialized();
const Setup& setup();
Conditions& conditions();

const PelloraGameConfig& gameConfig();
const PelloraGameConfig& builtInConfig();
const RemoteConfig& remoteConfig();

// Sent with every event until it is set again.
void SetCurrentLevel(int level);
void trackEvent(std::string_view name, std::vector<int> ints, std::vector<std::string> texts = {});
void trackTagEvent(std::string_view name, std::string_view tag, std::vector<int> ints, std::vector<std::string> texts);
void trackTutorialStep(std::string_view tutorialName, std::string_view stepName);

void hideBanner();
// A premium player sees neither interstitials nor the banner.
void showInterstitial(std::string_view placement);
bool isRewardedAvailable(std::string_view placement);
// Answers on a later frame, exactly once; with false when there is no advert or it was closed early.
void showRewarded(std::string_view placement, engine::Owner owner, std::function<void(bool watched)> completed);
// That a button for this advert is on screen. May be called every frame.
void trackRewardedOffer(std::string_view placement, std::string_view extra = {});

bool isPremium();
void enablePremium();
void disablePremium();
// Opens the store's page on which the player manages this subscription.
void OpenSubscriptionCenter(std::string_view productId);

IAdverts& adverts();
IPurchaseService& purchases();

}  // namespace Pellora
}  // namespace kit
