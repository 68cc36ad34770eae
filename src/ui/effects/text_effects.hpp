// Effects on texts: a flash of light behind one, one value on several labels, and a gain that floats up.
#pragma once

#include "core/prelude.hpp"

namespace game {

class ITextEffectProvider {
 public:
  virtual ~ITextEffectProvider() = default;
  virtual void Play() = 0;
  virtual void Reset() = 0;
};

class LightUp final : public Component, public ITextEffectProvider {
 public:
  struct Parts {
    Ref<Node> _img_light;
    Ref<Node> _ps_sparkles;
    Ref<Node> _ps_light;
  };
  explicit LightUp(const Parts& parts) : _parts(parts) {}

  void Play() override;
  void Reset() override;

 private:
  Parts _parts;
};

// Plays the first effect on or under its node whenever it is shown.
class TextEffectView final : public Component {
  void OnEnable() override;
  void OnDisable() override;

  Ref<ITextEffectProvider> _effectProvider;
};

class TextValueChange final : public Component {
 public:
  explicit TextValueChange(Refs<Text> texts) : _texts(std::move(texts)) {}
  void SetTextValue(const std::string& text);

 private:
  Refs<Text> _texts;
};

class Floating_Text final : public Component {
 public:
  explicit Floating_Text(Ref<Text> txt) : _txt(txt) {}
  void DoText(Node& target, std::string text);

 private:
  Ref<Text> _txt;
};

// A light and sparkles that greet whatever is added to `parent` after them, each time it is shown.
Ref<TextEffectView> BuildLightUp(Node& parent, Vec2 size);
// Starts hidden.
Ref<Floating_Text> BuildFloatingText(Node& parent);

}  // namespace game
