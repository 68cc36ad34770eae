/*
 * Slides the difficulty banner into place while fading it in, and hides it the opposite way.
 * SetLabel sets the words and colours; Show and Hide both go through Slide, which starts the
 * motion after a delay.
 */
#include "level/difficulty/puzzle_difficulty_label.hpp"

#include "engine/motion/tweens.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

constexpr Vec3 kOffset{0, 50, 0};
constexpr float kShowDelay = 1.25f;
constexpr float kHideDelay = 0.05f;
constexpr float kSlideTime = 0.1f;

}  // namespace

void PuzzleDifficultyLabel::OnCreate() {
  // The place given at building is the resting place from which both motions are measured.
  _origin = node().localPosition();
  _parts.group->alpha = 0;
}

void PuzzleDifficultyLabel::SetLabel(std::string_view text, PuzzleDifficulty difficulty) {
  const auto paint = [this](Color top, Color mid) {
    _parts.txtTop->color = top;
    _parts.txtMid->color = mid;
    // Keeps the alpha that BuildDifficultyLabel gave the shadow.
    _parts.txtShadow->color = kBlack.WithAlpha(_parts.txtShadow->color.a);
  };
  switch (difficulty) {
    case PuzzleDifficulty::EASY:
    case PuzzleDifficulty::MEDIUM:
      paint(kBlack, kBlack);
      break;
    case PuzzleDifficulty::HARD:
      paint(theme::kHard, theme::kHardLip);
      break;
    case PuzzleDifficulty::MASTER:
      paint(theme::kSuperHard, theme::kSuperHardLip);
      break;
    // The colours stay as they were, but the text is still set below.
    case PuzzleDifficulty::ALL:
      break;
  }
  for (const Ref<Text>& copy : {_parts.txtTop, _parts.txtMid, _parts.txtShadow}) copy->SetText(std::string(text));
}

void PuzzleDifficultyLabel::Show() {
  // The banner waits out the show delay invisible and 50 units away from its resting place.
  _parts.group->alpha = 0;
  node().SetLocalPosition(_origin + kOffset);
  Slide(kShowDelay, _origin, 1);
}

void PuzzleDifficultyLabel::Hide() {
  node().SetLocalPosition(_origin);
  Slide(kHideDelay, _origin + kOffset, 0);
}

void PuzzleDifficultyLabel::Slide(float delay, Vec3 to, float alpha) {
  // Drops a slide that is still waiting, so that a Hide during the delay of Show is not followed
  // by the banner appearing.
  _pending.Kill();
  _pending = After(delay, [this, to, alpha] {
    tween::MoveLocal(node(), to, kSlideTime);
    tween::Fade(*_parts.group, alpha, kSlideTime);
  });
}

Ref<PuzzleDifficultyLabel> BuildDifficultyLabel(Node& parent) {
  constexpr Vec2 kSize{900, 200};
  constexpr float kDepth = 9;
  constexpr float kShadowAlpha = 0.45f;
  Node& root = AddRect(parent, "difficulty", place::Centre(kSize));
  const auto copy = [&](float drop) {
    return theme::Label(root, "", {.size = theme::type::kHuge, .place = place::Centre(kSize, {0, -drop})});
  };
  // Made from back to front: the shadow is 18 units down, the middle copy 9 and the top one in
  // place.
  const auto shadow = copy(2 * kDepth);
  const auto mid = copy(kDepth);
  const auto top = copy(0);
  shadow->color.a = kShadowAlpha;
  return root.Add<PuzzleDifficultyLabel>(
      {.txtTop = top, .txtMid = mid, .txtShadow = shadow, .group = root.Add<CanvasGroup>()});
}

}  // namespace game
