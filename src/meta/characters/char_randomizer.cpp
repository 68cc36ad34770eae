#include "meta/characters/char_randomizer.hpp"

#include <functional>

#include "engine/scene/random.hpp"

namespace game {

namespace {

template <class T, class Name = std::identity>
std::vector<T> Unused(std::vector<T> items, const std::set<std::string>& used, Name name = {}) {
  std::erase_if(items, [&](const T& item) { return used.contains(std::invoke(name, item)); });
  return items;
}

template <class T>
T AnyOf(const std::vector<T>& items) {
  return items.empty() ? T{} : items[rng::Index(items)];
}

}  // namespace

Outfit Char_Randomizer::Draw(const Wardrobe& wardrobe, bool isGirl) {
  Outfit outfit;
  GetRandomHair(wardrobe, outfit);
  outfit.skin = GetRandomSkin(wardrobe, isGirl);
  if (rng::Range(0, 100) < kAccessoryChance) {
    const Wearable accessory = AnyOf(wardrobe.accessories);
    outfit.accessory = accessory.name;
    outfit.accessoryTexture = AnyOf(accessory.textures);
  }
  return outfit;
}

void Char_Randomizer::GetRandomHair(const Wardrobe& wardrobe, Outfit& outfit) {
  auto styles = Unused(wardrobe.hairStyles, used_hair, &Wearable::name);
  if (styles.empty()) {
    styles = wardrobe.hairStyles;
    used_hair.clear();
    used_hair_skins.clear();
  }
  const Wearable style = AnyOf(styles);
  auto textures = Unused(style.textures, used_hair_skins);
  if (textures.empty()) textures = style.textures;

  outfit.hairStyle = style.name;
  outfit.hairTexture = AnyOf(textures);
  used_hair_skins.insert(outfit.hairTexture);
  if (textures.size() <= 1) used_hair.insert(style.name);
}

std::string Char_Randomizer::GetRandomSkin(const Wardrobe& wardrobe, bool isGirl) {
  std::set<std::string>& used = isGirl ? used_cloth_skins_girl : used_cloth_skins_boy;
  const auto skins = Unused(wardrobe.skins, used);
  if (skins.size() <= 1) used.clear();
  const std::string skin = AnyOf(skins.empty() ? wardrobe.skins : skins);
  used.insert(skin);
  return skin;
}

void Char_Indiv_Randomizer::OnCreate() {
  const Ref<ICharacterModel> model = node().Get<ICharacterModel>();
  outfit = Char_Randomizer::Instance->Draw(model->wardrobe(), is_Girl);
  model->Dress(outfit);
}

}  // namespace game
