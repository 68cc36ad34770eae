// What one perk looks like, sounds like and does at each moment of the level.
#pragma once

#include <memory>

#include "perks/effects/i_perk_effect.hpp"
#include "perks/perks.hpp"

namespace game {

class PerkCapsule;
class SoundEffect;

// Each operation returns an action that plays that moment's cue, or does nothing when there is none.
class IPerkSFX {
 public:
  virtual ~IPerkSFX() = default;

  virtual Action Sound_OnShow() const = 0;
  virtual Action Sound_OnSelected() const = 0;
  virtual Action Sound_OnFlight() const = 0;
  virtual Action Sound_OnEnterBackpack() const = 0;
  virtual Action Sound_OnStageComplete() const = 0;
  virtual Action Sound_OnStageStart() const = 0;
  virtual Action Sound_OnLevelComplete() const = 0;
  virtual Action Sound_OnRewarded() const = 0;
  virtual Action Sound_OnLoss() const = 0;
};

class BasePerk final : public IPerkSFX {
 public:
  enum class EffectType { NONE, PASSIVE, DISCHARGE, USABLE };
  // Null when the perk does nothing at that moment.
  using Holder = std::shared_ptr<const IPerkEffect>;
  using Cue = SoundEffect*;

  Picture _visual;
  PERKS type = PERKS::PERK_UNKNOWN;
  EffectType effectType = EffectType::NONE;
  bool isNegative = false;

  Holder eff_holder_OnSelected;
  Holder eff_holder_OnRewarded;
  Holder eff_holder_OnUse;
  Holder eff_holder_OnLoss;
  Holder eff_holder_OnLevelComplete;
  Holder eff_holder_OnStageComplete;
  Holder eff_holder_OnStageStart;

  Cue Sfx_OnSelected{};
  Cue Sfx_OnFlight{};
  Cue Sfx_OnRewarded{};
  Cue Sfx_OnLoss{};
  Cue Sfx_OnLevelComplete{};
  Cue Sfx_OnStageComplete{};
  Cue Sfx_OnStageStart{};
  Cue Sfx_OnEnterBackpack{};
  Cue Sfx_OnShow{};

  Action Sound_OnShow() const override { return Playing(Sfx_OnShow); }
  Action Sound_OnSelected() const override { return Playing(Sfx_OnSelected); }
  Action Sound_OnFlight() const override { return Playing(Sfx_OnFlight); }
  Action Sound_OnEnterBackpack() const override { return Playing(Sfx_OnEnterBackpack); }
  Action Sound_OnStageComplete() const override { return Playing(Sfx_OnStageComplete); }
  Action Sound_OnStageStart() const override { return Playing(Sfx_OnStageStart); }
  Action Sound_OnLevelComplete() const override { return Playing(Sfx_OnLevelComplete); }
  Action Sound_OnRewarded() const override { return Playing(Sfx_OnRewarded); }
  Action Sound_OnLoss() const override { return Playing(Sfx_OnLoss); }

  // Told after the perk's stage-complete effect has run.
  void OnEffectComplete(const PerkCapsule& /*capsule*/) const {}

 private:
  static Action Playing(Cue cue);
};

}  // namespace game
