// Shows a perk as an icon on a background, with its rarity and its value: on a card or in a backpack row.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"

namespace game {

class PerkCapsule;
class PerkSlot;

class IBackgroundProvider {
 public:
  virtual ~IBackgroundProvider() = default;
  virtual void SetBackground(int value) = 0;
};

class IRarityLabelProvider {
 public:
  static constexpr int kNoStyle = -1;

  virtual ~IRarityLabelProvider() = default;
  virtual void SetStyle(int value) = 0;
  virtual void SetText(const std::string& text) = 0;
};

class IPerkCapsuleProvider {
 public:
  virtual ~IPerkCapsuleProvider() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetActive(bool value) = 0;
};

// On the node of the background's image. The pictures are the positive, the negative and the VIP one.
class PerkBackground final : public Component, public IBackgroundProvider {
 public:
  explicit PerkBackground(std::vector<Picture> backgrounds) : _backgrounds(std::move(backgrounds)) {}
  void SetBackground(int value) override;

 private:
  std::vector<Picture> _backgrounds;
};

// The styles are the rare and the VIP one.
class PerkRarity final : public Component, public IRarityLabelProvider {
 public:
  explicit PerkRarity(Refs<Node> styles) : _styles(std::move(styles)) {}
  void SetStyle(int value) override;
  void SetText(const std::string& text) override;

 private:
  Refs<Node> _styles;
  Ref<Node> _selectedStyle;
};

// On the node of the value's text.
class ChargesCapsule final : public Component, public IPerkCapsuleProvider {
 public:
  void SetText(const std::string& text) override;
  void SetActive(bool value) override { node().SetActive(value); }
};

// Finds its providers at or below its node.
class PerkBoxView final : public Component {
 public:
  explicit PerkBoxView(Ref<Image> icon) : _icon(icon) {}

  Image& icon() const { return *_icon; }
  void SetPerkCapsule(const PerkCapsule& capsule);

 private:
  Ref<Image> _icon;
};

// The card's text as the player reads it: in sentence case, and without the padding at its end.
std::string CaptionOf(const PerkSlot& card);

}  // namespace game
