/*
 * Passes an interstitial request on after a delay, unless no-ads is owned or the level is too low;
 * master mode skips the level test.
 */
#include "monetisation/adverts/ads_model.hpp"

#include "core/config/remote_settings.hpp"
#include "core/data/user_profile.hpp"
#include "kit/pellora.hpp"
#include "level/master/master_mode.hpp"
#include "monetisation/store/store_data.hpp"

namespace game {

void AdsModel::TryShowInterstitial(std::string name, float delay) {
  if (_store.IsNoAdsPurchased()) return;
  // The setting counts levels from 1.
  if (!MasterMode::IsMasterMode() && _profile.CurrentLevel() + 1 < _remote.InterstitialMinLevel()) return;
  // The tests above are not repeated when the delay ends. The callback owns the name because this
  // call has returned by then.
  After(delay, [name = std::move(name)] { kit::Pellora::showInterstitial(name); });
}

}  // namespace game
