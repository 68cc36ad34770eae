/*
 * Keeps the kit's running state in one `Session`, with free functions in front of it. `init`
 * creates the session, reads the remote document over a copy of the built-in configuration, ties
 * the adverts' event to the analytics and sets the banner. Functions that can do without a session
 * test for it and fall back; the others go through `Running`, which throws when there is none. The
 * premium flag lives in the preferences, so it can be read before `init`, but changing it
 * refreshes the banner and therefore needs a session.
 */
#include "kit/pellora.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>

#include "engine/data/records.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/errors.hpp"
#include "engine/scene/global.hpp"
#include "kit/adverts/house_adverts.hpp"
#include "kit/analytics_log.hpp"
#include "kit/store/test_store.hpp"

namespace kit {

BOOST_DESCRIBE_STRUCT(RemoteConfig::Runtime, (), (segment))

namespace {

using namespace engine;

constexpr char kShippedDocument[] = "config/player.json";
constexpr char kPremiumKey[] = "pellora_premium";
// An offer that was last reported longer ago than this has left the screen in between.
constexpr double kOfferGap = 1.0;
// A document of many keys that the game does not know costs one line, which names the first few.
constexpr std::size_t kUnknownKeysNamed = 5;
constexpr std::size_t kLongestNameShown = 40;

// The order of the members matters, as they are built from top to bottom and destroyed in reverse.
// `adverts` keeps a reference into `setup`, so `setup` has to come first; that reference is also
// how a change made through `Pellora::conditions` reaches the adverts at once.
struct Session {
  explicit Session(const Setup& given) : setup(given), config(Pellora::builtInConfig()) {}

  Setup setup;
  PelloraGameConfig config;
  RemoteConfig remote;
  double startTime = clocks::RealTime();
  AnalyticsLog analytics;
  HouseAdverts adverts{setup.conditions.adverts};
  TestStore store{setup.conditions.store, services().files.OpenStore("purchases.db")};
  std::map<std::string, double, std::less<>> lastOffers;
  bool bannerHidden = false;
};

Global<std::unique_ptr<Session>> session;
Global<std::optional<PelloraGameConfig>> builtIn;

Session& Running() {
  if (!*session) throw std::logic_error("The kit has not been started");
  return **session;
}

// A key as it can stand in a line of the log: cut short, between two characters. The line escapes what it holds.
std::string Shown(std::string_view key) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves forward past them. In
  // a long key with 39 ASCII letters and then a two-byte letter, the cut starts at 40, inside that
  // letter, and ends at 41.
  std::size_t cut = std::min(key.size(), kLongestNameShown);
  while (cut < key.size() && (static_cast<unsigned char>(key[cut]) & 0xC0U) == 0x80U) ++cut;
  return cut < key.size() ? fmt::format("\"{}...\"", key.substr(0, cut)) : fmt::format("\"{}\"", key);
}

void WarnOfUnknownKeys(std::size_t count, const std::vector<std::string>& named) {
  if (count == 1) {
    WriteErrorLine("remote document: {} is not a known key and is ignored", named.front());
  } else if (count > 1) {
    // `named` stops growing at its limit while `count` goes on: with 8 unknown keys, five are
    // named and the line ends in "and 3 more".
    const std::size_t unnamed = count - named.size();
    WriteErrorLine("remote document: {} keys are not known and are ignored: {}{}", count, fmt::join(named, ", "),
                   unnamed > 0 ? fmt::format(" and {} more", unnamed) : "");
  }
}

// A mistake costs only its own key.
void ReadDocument(const std::string& text, Session& into) {
  const auto warn = [](const JsonError& error) { WriteErrorLine("{}; the default stands", error.what()); };
  std::size_t unknown = 0;
  std::vector<std::string> named;
  try {
    for (const auto& [key, value] : Json::Parse(text, "remote document").Members()) {
      if (key != "runtime" && !PelloraGameConfig::Knows(key)) {
        if (++unknown <= kUnknownKeysNamed) named.push_back(Shown(key));
        continue;
      }
      // An error caught here ends only this key, and the loop goes on. The outer handler takes
      // errors of the document as a whole, after which the keys already read keep their values.
      try {
        if (key == "runtime") {
          into.remote.runtime = ReadRecord<RemoteConfig::Runtime>(value);
        } else {
          into.config.Set(key, value);
        }
      } catch (const JsonError& error) {
        warn(error);
      }
    }
  } catch (const JsonError& error) {
    warn(error);
  }
  WarnOfUnknownKeys(unknown, named);
}

// Both reasons to hide the banner meet here, so whatever changes one of them has to call this.
// `bannerHidden` is never set back, so `hideBanner` lasts for the rest of the session.
void RefreshBanner() { Running().adverts.SetBannerVisible(!Running().bannerHidden && !Pellora::isPremium()); }

void SetPremium(bool premium) {
  // Stored before the refresh, which reads the flag back through `isPremium`.
  services().preferences.SetInt(kPremiumKey, premium ? 1 : 0);
  RefreshBanner();
}

}  // namespace

void Pellora::init(const PelloraConfig& config) {
  session = std::make_unique<Session>(config);
  Session& started = Running();
  // Set before the document is read, so a `privacy_policy_url` in the document wins over the one
  // from the setup.
  started.config.privacy_policy_url = config.privacyUrl;
  ReadDocument(config.remoteDocument.empty() ? services().assets.Read(kShippedDocument) : config.remoteDocument,
               started);
  started.adverts.shown.Add(&started.adverts,
                            [](const std::string& placement) { trackEvent("advert", {}, {placement}); });
  RefreshBanner();
}

bool Pellora::isStarted() { return *session != nullptr; }

bool Pellora::isInitialized() {
  // With a `startDelay` of 0 this holds as soon as `init` has made the session. The other
  // functions here do not wait for it.
  return *session && clocks::RealTime() - Running().startTime >= Running().setup.conditions.startDelay;
}

const Setup& Pellora::setup() { return Running().setup; }

Conditions& Pellora::conditions() { return Running().setup.conditions; }

const PelloraGameConfig& Pellora::gameConfig() { return *session ? Running().config : builtInConfig(); }

const PelloraGameConfig& Pellora::builtInConfig() {
  // Made once and kept, because `BuiltIn` reads an asset for each JSON key. Sessions copy it, so a
  // remote value never changes it.
  if (!*builtIn) builtIn = PelloraGameConfig::BuiltIn();
  return **builtIn;
}

const RemoteConfig& Pellora::remoteConfig() {
  static constexpr RemoteConfig kNone;
  return *session ? Running().remote : kNone;
}

void Pellora::SetCurrentLevel(int level) {
  if (*session) Running().analytics.level = level;
}

void Pellora::trackEvent(std::string_view name, std::vector<int> ints, std::vector<std::string> texts) {
  trackTagEvent(name, {}, std::move(ints), std::move(texts));
}

void Pellora::trackTagEvent(std::string_view name, std::string_view tag, std::vector<int> ints,
                            std::vector<std::string> texts) {
  if (*session) Running().analytics.Write(name, tag, std::move(ints), std::move(texts));
}

void Pellora::trackTutorialStep(std::string_view tutorialName, std::string_view stepName) {
  trackEvent("tutorial_step", {}, {std::string(tutorialName), std::string(stepName)});
}

void Pellora::hideBanner() {
  Running().bannerHidden = true;
  RefreshBanner();
}

void Pellora::showInterstitial(std::string_view placement) {
  if (!isPremium()) adverts().ShowInterstitial(std::string(placement));
}

bool Pellora::isRewardedAvailable(std::string_view placement) { return adverts().IsAvailable(placement); }

void Pellora::showRewarded(std::string_view placement, Owner owner, std::function<void(bool)> completed) {
  // The owner may go away while the card is up, so it is tested when the answer arrives, not when
  // the advert is asked for. The answer is then dropped.
  adverts().ShowRewarded(std::string(placement), [owner, completed = std::move(completed)](bool watched) {
    if (owner.IsAlive()) completed(watched);
  });
}

void Pellora::trackRewardedOffer(std::string_view placement, std::string_view extra) {
  const double now = clocks::UnscaledTime();
  const auto [last, first] = Running().lastOffers.try_emplace(std::string(placement), now);
  // The time is renewed by every call, so an offer reported each frame gives one event. Calls at
  // 0, 0.5 and 1.2 seconds give one, and a call at 2.5 gives another, as 1.3 seconds have passed.
  // `first` is needed because a new entry already holds `now`. Only the placement is the key: a
  // different `extra` alone gives no new event.
  if (first || now - last->second > kOfferGap) trackEvent("advert_offer", {}, {last->first, std::string(extra)});
  last->second = now;
}

bool Pellora::isPremium() { return services().preferences.GetInt(kPremiumKey, 0) == 1; }

void Pellora::enablePremium() { SetPremium(true); }

void Pellora::disablePremium() { SetPremium(false); }

void Pellora::OpenSubscriptionCenter(std::string_view productId) {
  purchases().ManageSubscription(std::string(productId));
}

IAdverts& Pellora::adverts() { return Running().adverts; }

IPurchaseService& Pellora::purchases() { return Running().store; }

}  // namespace kit
