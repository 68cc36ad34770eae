/*
 * Plays two short effects on labels: a light that flashes behind a text, and a text that jumps up
 * from a target and fades. TextEffectView drives the first, resetting and playing its provider
 * whenever it is enabled. Floating_Text is started by DoText and hides itself when its sequence
 * completes.
 */
#include "ui/effects/text_effects.hpp"

#include "engine/motion/particle_system.hpp"
#include "engine/motion/tweens.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

constexpr float kLightAlpha = 0.7f;
constexpr float kQuick = 0.1f;
constexpr float kJumpHeight = 80;
constexpr float kRiseHeight = 155;
constexpr float kRiseTime = 0.9f;
constexpr float kHoldTime = 0.5f;
constexpr float kFadeOutTime = 0.4f;

}  // namespace

void LightUp::Play() {
  Node& light = *_parts._img_light;
  light.SetLocalScale({0.9f, 1, 1});
  tween::Scale(light, Axis::X, 1, kQuick);
  // Fades up from the alpha of 0 that Reset leaves, so Reset has to come before Play.
  if (const Ref<Image> image = light.Get<Image>()) tween::Fade(*image, kLightAlpha, kQuick);
  light.SetActive(true);
  _parts._ps_sparkles->SetActive(true);
}

void LightUp::Reset() {
  if (const Ref<Image> image = _parts._img_light->Get<Image>()) image->color.a = 0;
  for (const Ref<Node>& part : {_parts._img_light, _parts._ps_sparkles, _parts._ps_light}) {
    // Parts may be unset: BuildLightUp gives no _ps_light.
    if (part) part->SetActive(false);
  }
}

void TextEffectView::OnEnable() {
  // Looked up on each enable, so a provider exchanged while hidden is found.
  _effectProvider = node().GetInChildren<ITextEffectProvider>();
  if (!_effectProvider) return;
  _effectProvider->Reset();
  _effectProvider->Play();
}

void TextEffectView::OnDisable() {
  if (_effectProvider) _effectProvider->Reset();
}

void TextValueChange::SetTextValue(const std::string& text) {
  for (const Ref<Text>& label : _texts) label->SetText(text);
}

void Floating_Text::DoText(Node& target, std::string text) {
  if (target.parent() && target.parent()->parent()) node().SetParent(target.parent()->parent(), KeepWorld::No);
  // An earlier run would go on moving the label and hide the node in the middle of this one.
  tween::Kill(this);
  node().MoveToLast();
  node().SetLocalScale(1);
  // Set after the change of parent, which doesn't keep the world position.
  node().SetPosition(target.position());
  node().SetActive(true);

  Node& label = _txt->node();
  label.SetLocalPosition(kZero);
  _txt->color = kWhite.WithAlpha(0);
  _txt->SetText(std::move(text));
  // Fades in during the first 0.1, then rises for 0.9. The fade-out waits 0.5 and takes 0.4, so it
  // ends together with the rise, 1.0 after the start.
  Sequence(this)
      .Append(tween::MoveLocal(label, Axis::Y, kJumpHeight, kQuick).Ease(ease::Linear))
      .Join(tween::Fade(*_txt, 1, kQuick))
      .Append(tween::MoveLocal(label, Axis::Y, kRiseHeight, kRiseTime).Ease(ease::Linear))
      .Join(tween::Fade(*_txt, 0, kFadeOutTime).Delay(kHoldTime))
      .OnComplete(this, [this] { node().SetActive(false); });
}

Ref<TextEffectView> BuildLightUp(Node& parent, Vec2 size) {
  Node& root = AddRect(parent, "light_up", place::Centre(size));
  RectOf(root).IgnoreLayout();
  const Ref<Image> light = theme::SoftBox(root, place::Fill(), theme::kYellow, size.y / 4);
  root.Add<LightUp>({._img_light = light->node(), ._ps_sparkles = theme::SparkleBurst(root, size.x / 2)->node()});
  // Added after LightUp, so that the view finds its provider when it is enabled.
  return root.Add<TextEffectView>();
}

Ref<Floating_Text> BuildFloatingText(Node& parent) {
  Node& root = AddRect(parent, "floating_text", place::Centre({700, 110}));
  RectOf(root).IgnoreLayout();
  // Stays hidden until DoText shows it.
  root.SetActive(false);
  return root.Add<Floating_Text>(theme::Heading(root, "", {theme::type::kHeading, place::Fill()}));
}

}  // namespace game
