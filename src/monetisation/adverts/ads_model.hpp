// The gate in front of interstitial adverts: none on the first levels, and none for an owner of no-ads.
#pragma once

#include <string>

#include "core/prelude.hpp"

namespace game {

class IRemoteSettings;
class IStoreData;
class IUserProfile;

class IAdsModel {
 public:
  virtual ~IAdsModel() = default;
  // The delay is in unscaled seconds and outlasts a change of scene.
  virtual void TryShowInterstitial(std::string name, float delay) = 0;
};

class AdsModel final : public Actor, public IAdsModel {
 public:
  AdsModel(const IUserProfile& profile, const IRemoteSettings& remote, const IStoreData& store)
      : _profile(profile), _remote(remote), _store(store) {}

  void TryShowInterstitial(std::string name, float delay) override;

 private:
  const IUserProfile& _profile;
  const IRemoteSettings& _remote;
  const IStoreData& _store;
};

}  // namespace game
