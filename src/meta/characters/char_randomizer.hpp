// Draws the customers' looks so that those of one scene repeat as little as they can.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "meta/diorama/character_model.hpp"

namespace game {

// Remembers what has been given out in this scene.
class Char_Randomizer : public Component {
 public:
  static inline Ref<Char_Randomizer> Instance;

  void Reset_Hair_Skins();
  void Reset_Skins_Boy() { used_cloth_skins_boy.clear(); }
  void Reset_Skins_Girl() { used_cloth_skins_girl.clear(); }

  // The styles that have no colouring left.
  std::set<std::string> used_hair;
  std::set<std::string> used_hair_skins;
  std::set<std::string> used_cloth_skins_boy;
  std::set<std::string> used_cloth_skins_girl;

 private:
  void OnAttach() override { Instance = this; }
};

// A hair style, which draws its colouring.
struct Char_Hair_System {
  std::string name;
  std::vector<std::string> hair_textures;
  bool change_eyebrows = true;

  void GetRandomHair(Outfit& outfit) const;
  void Change_Eyebrow(Outfit& outfit) const;
};

// A body, which draws its complexion and clothes.
struct Char_Cloth_System {
  std::vector<std::string> skin_textures;

  std::string GetRandomSkin(bool isGirl) const;
};

// An accessory, which draws its colouring.
struct Char_accesory_skin_randomizer {
  std::string name;
  std::vector<std::string> textures;

  void PutOn(Outfit& outfit) const;
};

// Gives some characters one of the accessories.
struct Char_Random_Accesory {
  std::vector<Char_accesory_skin_randomizer> accesories;
  // In per cent, and despite its name the chance of wearing one.
  int no_accesory_chance = 50;

  void PutOn(Outfit& outfit) const;
};

// Draws an outfit when it is created, and dresses the model on its node in it.
class Char_Indiv_Randomizer : public Component {
 public:
  Char_Indiv_Randomizer(const Wardrobe& wardrobe, bool isGirl);

  void GetRandomHair();
  void GetRandomSkin() { outfit.skin = chr_cloth.GetRandomSkin(is_Girl); }

  Outfit outfit;

 private:
  void OnCreate() override;

  std::vector<Char_Hair_System> available_hair;
  Char_Cloth_System chr_cloth;
  Char_Random_Accesory _accessory;
  bool is_Girl;
};

}  // namespace game
