#include "core/data/v.hpp"

#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "economy/hearts/heart_system_data.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/services/services.hpp"
#include "monetisation/vip/vip_settings.hpp"

namespace game::V {
namespace {

// The store keeps what it could not read, from the opening of its file on, until the game's log has told it.
template <class Read>
auto Reported(Read read) {
  auto value = read(services().preferences);
  for (const std::string& problem : services().preferences.TakeProblems()) Logger::Error(problem);
  return value;
}

}  // namespace

bool HasKey(std::string_view key) {
  return Reported([key](const IPreferences& store) { return store.Has(key); });
}
int GetInt(std::string_view key, int fallback) {
  return Reported([&](const IPreferences& store) { return store.GetInt(key, fallback); });
}
float GetFloat(std::string_view key, float fallback) {
  return Reported([&](const IPreferences& store) { return store.GetFloat(key, fallback); });
}
std::string GetString(std::string_view key, std::string_view fallback) {
  return Reported([&](const IPreferences& store) { return store.GetString(key, fallback); });
}

void Save(std::string_view key, int value) { services().preferences.SetInt(key, value); }
void Save(std::string_view key, float value) { services().preferences.SetFloat(key, value); }
void Save(std::string_view key, std::string_view value) { services().preferences.SetString(key, value); }
void Remove(std::string_view key) { services().preferences.Remove(key); }

int GetCount(std::string_view key) {
  constexpr int kLargest = 1'000'000;
  return std::clamp(GetInt(key), 0, kLargest);
}

void ReportUnreadable(std::string_view key, std::string_view problem) {
  services().preferences.ReportUnreadable(key, problem);
  for (const std::string& told : services().preferences.TakeProblems()) Logger::Error(told);
}

void InitialValuesOnFirstLaunch() {
  // A damaged flag still shows that there was a first launch, and must not cost the player their wallet.
  if (HasKey(A::INITIALIZED) && GetInt(A::INITIALIZED, 1) != 0) return;
  // So does a store rebuilt from a damaged file, which a save wrote, even when its flag was lost with the damage.
  if (!HasKey(A::INITIALIZED) && services().preferences.WasRebuilt()) return Save(A::INITIALIZED, 1);
  const Settings& settings = Game::Instance()->Settings();
  IResourcesModel& wallet = Game::Instance()->Data().Resources();
  const auto set = [&wallet](ResourceType type, int amount) {
    wallet.Remove(type, wallet.Get(type), ResourceFlow::INITIAL_VALUE);
    wallet.Add(type, amount, ResourceFlow::INITIAL_VALUE);
  };
  set(ResourceType::Heart, settings.Hearts().MaxHearts());
  Save(A::HEARTS_COOLDOWN, 0);
  set(ResourceType::Coin, settings.Remote().Initial_coins());
  set(ResourceType::Gem, settings.Remote().Initial_gems());
  set(ResourceType::SpyGlass, settings.Vip().initialSpyglassCharges);
  Save(A::INITIALIZED, 1);
}

}  // namespace game::V
