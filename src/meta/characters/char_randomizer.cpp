/*
 * Draws hair, clothes and an accessory for each customer, then dresses the model once with the
 * finished outfit. The shared Char_Randomizer instance records hair and clothes already given out,
 * so it must exist before a customer is created. Accessories are drawn without any record and may
 * repeat freely.
 */
#include "meta/characters/char_randomizer.hpp"

#include <functional>

#include "engine/scene/random.hpp"

namespace game {

namespace {

template <class T, class Name = std::identity>
std::vector<T> Unused(std::vector<T> items, const std::set<std::string>& used, Name name = {}) {
  // Works on a copy, so the caller's full list stays available for when everything has been used.
  std::erase_if(items, [&](const T& item) { return used.contains(std::invoke(name, item)); });
  return items;
}

template <class T>
const T& AnyOf(const std::vector<T>& items) {
  // Returns a reference into the list, which must not be empty and must outlive the use of the
  // result.
  return items.at(rng::Index(items));
}

}  // namespace

void Char_Randomizer::Reset_Hair_Skins() {
  used_hair.clear();
  used_hair_skins.clear();
}

void Char_Hair_System::GetRandomHair(Outfit& outfit) const {
  Char_Randomizer& given = *Char_Randomizer::Instance;
  auto textures = Unused(hair_textures, given.used_hair_skins);
  if (textures.empty()) textures = hair_textures;

  outfit.hairStyle = name;
  outfit.hairTexture = AnyOf(textures);
  Change_Eyebrow(outfit);
  given.used_hair_skins.insert(outfit.hairTexture);
  // Retires the style with its last unused colouring: of two, the first draw leaves the style
  // available and the second retires it.
  if (textures.size() <= 1) given.used_hair.insert(name);
}

void Char_Hair_System::Change_Eyebrow(Outfit& outfit) const {
  if (change_eyebrows) outfit.eyebrowTexture = outfit.hairTexture;
}

std::string Char_Cloth_System::GetRandomSkin(bool isGirl) const {
  Char_Randomizer& given = *Char_Randomizer::Instance;
  std::set<std::string>& used = isGirl ? given.used_cloth_skins_girl : given.used_cloth_skins_boy;
  const auto skins = Unused(skin_textures, used);
  // Clears the record before the last skin is added to it. With three skins, the third draw leaves
  // only itself recorded, so the fourth comes from the other two and doesn't repeat it.
  if (skins.size() <= 1) isGirl ? given.Reset_Skins_Girl() : given.Reset_Skins_Boy();
  const std::string skin = AnyOf(skins.empty() ? skin_textures : skins);
  used.insert(skin);
  return skin;
}

void Char_accesory_skin_randomizer::PutOn(Outfit& outfit) const {
  outfit.accessory = name;
  outfit.accessoryTexture = AnyOf(textures);
}

void Char_Random_Accesory::PutOn(Outfit& outfit) const {
  if (rng::Range(0, 100) < no_accesory_chance && !accesories.empty()) AnyOf(accesories).PutOn(outfit);
}

Char_Indiv_Randomizer::Char_Indiv_Randomizer(const Wardrobe& wardrobe, bool isGirl)
    : chr_cloth{wardrobe.skins}, is_Girl(isGirl) {
  // The eyebrow switch isn't given here and keeps its default, so eyebrows take the hair's
  // texture.
  for (const Wearable& style : wardrobe.hairStyles) available_hair.push_back({style.name, style.textures});
  for (const Wearable& each : wardrobe.accessories) _accessory.accesories.push_back({each.name, each.textures});
}

void Char_Indiv_Randomizer::OnCreate() {
  GetRandomHair();
  GetRandomSkin();
  _accessory.PutOn(outfit);
  if (const auto model = node().Get<ICharacterModel>()) model->Dress(outfit);
}

void Char_Indiv_Randomizer::GetRandomHair() {
  auto styles = Unused(available_hair, Char_Randomizer::Instance->used_hair, &Char_Hair_System::name);
  if (styles.empty()) {
    styles = available_hair;
    // Colourings are cleared along with styles; otherwise the styles would return with their
    // colourings still marked as used.
    Char_Randomizer::Instance->Reset_Hair_Skins();
  }
  AnyOf(styles).GetRandomHair(outfit);
}

}  // namespace game
