// Draws the customers' looks so that those of one scene repeat as little as they can.
#pragma once

#include <set>
#include <string>

#include "core/prelude.hpp"
#include "meta/diorama/character_model.hpp"

namespace game {

// Remembers what has been given out in this scene.
class Char_Randomizer : public Component {
 public:
  static inline Ref<Char_Randomizer> Instance;
  // Per cent.
  static constexpr int kAccessoryChance = 50;

  Outfit Draw(const Wardrobe& wardrobe, bool isGirl);

 private:
  void OnAttach() override { Instance = this; }
  void GetRandomHair(const Wardrobe& wardrobe, Outfit& outfit);
  std::string GetRandomSkin(const Wardrobe& wardrobe, bool isGirl);

  std::set<std::string> used_hair;
  std::set<std::string> used_hair_skins;
  std::set<std::string> used_cloth_skins_boy;
  std::set<std::string> used_cloth_skins_girl;
};

// Dresses its character once, when it is created.
class Char_Indiv_Randomizer : public Component {
 public:
  explicit Char_Indiv_Randomizer(bool isGirl) : is_Girl(isGirl) {}

  const bool is_Girl;
  Outfit outfit;

 private:
  void OnCreate() override;
};

}  // namespace game
