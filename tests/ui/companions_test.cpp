// The small components around panels and buttons, each on a bare canvas.
#include "driver/fixture.hpp"
#include "ui/buttons/button_motion.hpp"
#include "ui/effects/text_effects.hpp"
#include "ui/effects/ui_animations.hpp"
#include "ui/panels/overlay.hpp"
#include "ui/panels/panel.hpp"
#include "ui/panels/panel_animation.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

class Companions : public EngineTest {
 protected:
  // Starts inactive, so that a test sees the opening itself.
  Node& Hidden(std::string name) {
    Node& node = AddRect(canvas, std::move(name));
    node.SetActive(false);
    return node;
  }

  Node& canvas = AddCanvas(SceneRoot(), "canvas", 0);
};

TEST_F(Companions, APanelWithoutAnimationIsThereAtOnceWithItsFirstViewEveryTime) {
  Node& root = Hidden("panel");
  Node& firstView = AddRect(root, "first_view");
  root.Add<CanvasGroup>();
  root.Add<InitialButtons>(firstView);
  const auto panel = root.Add<Panel_Extended_None>();
  const auto toggle = canvas.Add<PanelToggle>();
  int opens = 0;
  int raises = 0;
  panel->OnOpen.Add(panel, [&] { ++opens; });
  Overlay::OPEN.Add(panel, [&](OverlayType) { ++raises; });

  for (int time = 1; time <= 2; ++time) {
    // Switched off before both rounds; otherwise the second could pass on what the first left
    // behind.
    firstView.SetActive(false);
    toggle->Panel_Show(root);
    EXPECT_TRUE(firstView.IsActive());
    EXPECT_EQ(root.Get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(raises, time);
    toggle->Panel_Hide(root);
  }
  // This kind of panel raises the overlay at each showing but does not report OnOpen.
  EXPECT_EQ(opens, 0);
}

TEST_F(Companions, PartsLeaveOneAfterAnotherAndAReopeningKeepsThePanel) {
  Node& root = AddRect(canvas, "panel");
  const Refs<Node> parts{AddRect(root, "first"), AddRect(root, "second"), AddRect(root, "third")};
  const auto animation = root.Add<PanelAnimation>(parts);
  animation->CloseAnimation();
  // At 0.15 seconds the first part has shrunk away while the third has not begun, which proves the
  // stagger.
  Wait(0.15);
  EXPECT_EQ(parts.front()->localScale(), kZero);
  EXPECT_EQ(parts.back()->localScale(), kOne);

  animation->OpenAnimation();
  // Outlasts the interrupted closing, whose last step would switch the root off. The root still
  // being active shows that the reopening cancelled that step.
  Wait(1);
  EXPECT_TRUE(root.IsActive());
  EXPECT_EQ(parts.front()->localScale(), kOne);
  animation->CloseAnimation();
  Wait(0.35);
  EXPECT_FALSE(root.IsActive());
}

TEST_F(Companions, AShiftOfAlphaTakesTwoFrames) {
  canvas.Add<CanvasGroup_Alpha>()->Shift(0.25f);
  const auto group = canvas.Get<CanvasGroup>();
  Frames(1);
  // One frame in, the alpha is still 0.125 above its target, so a direct jump to 0.25 would fail
  // here.
  EXPECT_NEAR(group->alpha, 0.375f, 1e-3);
  Frames(1);
  EXPECT_FLOAT_EQ(group->alpha, 0.25f);
}

TEST_F(Companions, ARisingTextCalledAgainLastsItsFullSecond) {
  const auto text = BuildFloatingText(canvas);
  Node& target = AddRect(AddRect(canvas, "row"), "target");
  text->DoText(target, "+1");
  Wait(0.7);
  text->DoText(target, "+2");
  // Now 1.2 seconds after "+1" and 0.5 after "+2": the first call's second is over and must not
  // end the new text. By 1.8 the second call's own time, ending at 1.7, is over too.
  Wait(0.5);
  EXPECT_TRUE(Sees("+2"));
  Wait(0.6);
  EXPECT_FALSE(text->IsLive());
}

}  // namespace
}  // namespace game
