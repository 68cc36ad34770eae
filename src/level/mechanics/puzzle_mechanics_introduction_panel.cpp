/*
 * Fills the introduction panel for one mechanic and plays its entrance. Show puts the content in
 * place and then activates the node, which starts the view's OnEnable. Both sides use
 * kClosableAfter, so the hint appears just when taps begin to count.
 */
#include "level/mechanics/puzzle_mechanics_introduction_panel.hpp"

#include "core/logger.hpp"
#include "engine/data/enum_names.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/clock.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/text.hpp"
#include "monetisation/analytics/game_analytics.hpp"

namespace game {
namespace {

constexpr float kFadeTime = 0.1f;
constexpr float kPopTime = 0.38f;
constexpr float kHintAlpha = 0.5f;
constexpr Vec3 kPunch{0.15f};
constexpr float kPunchDelay = 1;
// Just before the punch ends, at 1 + 0.38 = 1.38 seconds. The next two pops follow at 1.5 and
// 1.65.
constexpr float kFirstPopDelay = 1.35f;
constexpr float kPopStagger = 0.15f;

}  // namespace

void PuzzleMechanicsIntroductionPanel::Show(MECHANICS mechanicType) {
  const auto pair = std::ranges::find(_parts.images, mechanicType, &MechanicIconPair::_type);
  if (pair == _parts.images.end()) {
    Logger::Error("Mechanic introduction icon is not found for " + EnumName(mechanicType));
    node().SetActive(false);
    return;
  }

  // Show may run more than once, so the pictures of the last mechanic go first.
  _parts.imageSpot->DestroyChildren();
  _parts.iconSpot->DestroyChildren();
  Instantiate(pair->_image, *_parts.imageSpot);
  Instantiate(pair->_icon, *_parts.iconSpot);
  _parts.name->SetText(pair->_name);
  _parts.rule->SetText(pair->_rule);
  _closableAfterTime = clocks::Time() + kClosableAfter;
  node().SetActive(true);
  GameAnalytics::TrackScreenDisplay(ScreenType::NEW_MECHANICS);
}

bool PuzzleMechanicsIntroductionPanel::IsClosable() const { return clocks::Time() > _closableAfterTime; }

void PuzzleMechanicsIntroductionPanel::OnCloseButtonClick() {
  if (IsClosable()) node().SetActive(false);
}

void PuzzleMechanicsIntroductionPanelView::OnEnable() {
  // Tweens left from an earlier showing would fight the new ones over the same nodes.
  for (const Tween& step : std::exchange(_entrance, {})) step.Kill();
  const auto fadeIn = [this](Node& element, float alpha) {
    CanvasGroup& group = *element.Get<CanvasGroup>();
    group.alpha = 0;
    _entrance.push_back(tween::Fade(group, alpha, kFadeTime));
  };
  const auto popIn = [&](Node& element, float delay, float alpha = 1) {
    fadeIn(element, alpha);
    // The fade has no delay and is over in 0.1 seconds; it is the zero scale that hides the
    // element until its pop.
    element.SetLocalScale(0);
    _entrance.push_back(tween::Scale(element, 1, kPopTime).Ease(ease::OutBack{}).Delay(delay));
  };

  fadeIn(*_visual.MechanicImage, 1);
  // A punch that was cut short may have left another scale.
  _visual.MechanicImage->SetLocalScale(1);
  _entrance.push_back(tween::PunchScale(*_visual.MechanicImage, kPunch, kPopTime, 0).Delay(kPunchDelay));
  popIn(*_visual.NewTileTypeUnlockedText, kFirstPopDelay);
  popIn(*_visual.MechanicIcon, kFirstPopDelay + kPopStagger);
  popIn(*_visual.MechanicText, kFirstPopDelay + 2 * kPopStagger);
  popIn(*_visual.TapToClose, PuzzleMechanicsIntroductionPanel::kClosableAfter, kHintAlpha);
}

}  // namespace game
