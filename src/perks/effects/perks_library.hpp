// The puzzle scene's perk definitions, by id.
#pragma once

#include <memory>
#include <vector>

#include "perks/effects/base_perk.hpp"

namespace game {

class PerksLibrary final : public Component {
 public:
  static inline Ref<PerksLibrary> Instance;

  std::vector<std::shared_ptr<const BasePerk>> COLLECTION;

  // Null without a library or a definition of that id.
  static std::shared_ptr<const BasePerk> GetPerk(PERKS type);
  // A delayed step of an effect. It is dropped when a new attempt starts.
  static void Later(float seconds, Action step);

 private:
  void OnCreate() override;
  // Takes back whatever the effects of an attempt have left behind or queued, so that the next one starts clean.
  void EndAllEffects();

  std::vector<Tween> _pendingSteps;
};

}  // namespace game
