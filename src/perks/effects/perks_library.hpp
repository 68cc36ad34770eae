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

 private:
  void OnCreate() override;
};

}  // namespace game
