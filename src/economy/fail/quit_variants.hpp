// The quit dialog's two animated pictures. Each holds the dialog's buttons back until it has made its point.
#pragma once

#include "core/prelude.hpp"

namespace game {

// The heart that is about to be lost. Its parts are laid out as they end.
class Panel_PuzzleQuit_LoseLife final : public Component {
 public:
  struct Parts {
    Ref<Image> container;
    Ref<Image> icon;
    Ref<Node> heartbreak;
    Ref<Text> text;
    Ref<Text> caption;
    Ref<CanvasGroup> buttons;
  };
  explicit Panel_PuzzleQuit_LoseLife(Parts parts) : _parts(parts) {}

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Break();

  Parts _parts;
  Vec2 _containerSize{0};
  Vec3 _iconPlace{0};
};

// The heart that a perk saves.
class Panel_PuzzleQuit_PerkSaveLife final : public Component {
 public:
  struct Parts {
    Ref<CanvasGroup> icon;
    Ref<Node> particles;
    Ref<Text> text;
    Ref<CanvasGroup> buttons;
  };
  explicit Panel_PuzzleQuit_PerkSaveLife(Parts parts) : _parts(parts) {}

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Parts _parts;
  Vec3 _iconPlace{0};
  Vec3 _textPlace{0};
};

}  // namespace game
