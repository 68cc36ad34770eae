// Stand-alone motion for buttons and pictures: two endless pulses and a press scale.
#pragma once

#include "core/prelude.hpp"

namespace game {

// Puts a new parent of the same rectangle around a widget, so that a pulse and a press can scale it independently.
Node& WrapWidget(Node& widget, std::string wrapperName);

// Rests while the button is held.
class Button_Pulse final : public Component {
 public:
  void OnClick() { _stopPulse = true; }
  void OffClick();
  void Pulse();

 private:
  void OnStart() override;

  Ref<Node> _prnt;
  bool _stopPulse = false;
};

class UI_Image_Pulse final : public Component {
 public:
  Vec3 scale_size{1.05f};
  float scale_time = 0.5f;
  void Pulse();

 private:
  void OnStart() override;

  Ref<Node> _prnt;
};

class UIButtonScaleAnim final : public Component {
 public:
  float scaleFrom = 1;
  float scaleTo = 0.9f;
  float scaleTime = 0.12f;
  Easing ease = engine::ease::InSine;
  bool ignoreTimeScale = true;
  // The own node when unset.
  Ref<Node> target;
  // Holds the node's state machine still during a press.
  bool restartAnimation = true;

 private:
  void OnAttach() override;
  bool Answers() const;
  void SetDown(bool down);
  void ScaleTo(float scale, float seconds);

  Tween _activeTween;
  bool _down = false;
};

// Shows its first view whenever it is shown itself.
class InitialButtons final : public Component {
 public:
  explicit InitialButtons(Ref<Node> initialView) : _initialView(initialView) {}

 private:
  void OnEnable() override { _initialView->SetActive(true); }

  Ref<Node> _initialView;
};

}  // namespace game
