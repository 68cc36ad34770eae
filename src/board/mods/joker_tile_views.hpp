// How a joker looks: the curtain that hangs over its picture while it is locked, and the badge that counts down.
#pragma once

#include "board/mods/joker_tiles_mod.hpp"

namespace engine {
class WorldText;
}

namespace game {

class JokerTileView final : public Component {
 public:
  struct Parts {
    Ref<JokerTileMod> joker;
    Ref<SpriteRenderer> filler;
    Ref<SpriteRenderer> border;
    Ref<SpriteRenderer> hat;
    Ref<Node> vfx_countChange;
    Ref<Node> vfx_onDestroy;
  };
  explicit JokerTileView(const Parts& parts) : _parts(parts) {}

 private:
  void OnCreate() override;
  void Show(JokerTileState state) const;

  Parts _parts;
};

class JokerTileCountdownView final : public Component {
 public:
  static constexpr float PunchScale = 0.5f;
  static constexpr float PunchScaleDuration = 0.22f;

  JokerTileCountdownView(Ref<JokerTileMod> joker, Ref<SpriteRenderer> image, Ref<WorldText> text)
      : _joker(joker), _countDownImage(image), _text(text) {}

  void SetOrderLayer(int layer);

 private:
  void OnCreate() override;
  void Show(int count);

  Ref<JokerTileMod> _joker;
  Ref<SpriteRenderer> _countDownImage;
  Ref<WorldText> _text;
};

}  // namespace game
