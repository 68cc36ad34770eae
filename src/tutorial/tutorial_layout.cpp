/*
 * Builds the nodes of the tutorials and wires them to the TutorialMaster that directs them.
 * BuildPuzzleTutorial makes each tutorial on a switched-off node, then a camera for the finger,
 * the text box, the caption and the between-stage screen, and hands them all to the master at the
 * end. Whatever is to fade in starts switched off with alpha 0. BuildUpgradesTutorial stands apart
 * and has a finger of its own.
 */
#include "board/board_space.hpp"
#include "core/text/localization.hpp"
#include "core/text/localization_keys.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "tutorial/hints/finger_anim.hpp"
#include "tutorial/puzzle/tutorial_backpack.hpp"
#include "tutorial/puzzle/tutorial_booster.hpp"
#include "tutorial/puzzle/tutorial_intermission.hpp"
#include "tutorial/puzzle/tutorial_label.hpp"
#include "tutorial/puzzle/tutorial_match3.hpp"
#include "tutorial/tutorial_master.hpp"
#include "tutorial/upgrades/tutorial_upgrades.hpp"
#include "ui/effects/ui_animations.hpp"
#include "ui/theme/buttons.hpp"
#include "ui/theme/effects.hpp"
#include "ui/theme/labels.hpp"
#include "ui/theme/order.hpp"
#include "ui/theme/surfaces.hpp"

namespace game {
namespace {

// The texts' heights count from the middle of the shortest screen, hung from the top of the actual one.
constexpr float kShortestScreen = 2208;
constexpr float kDropInTime = 1.8f;
// The mocking bird hops to the middle of the screen; its picture hangs above that, on the praise's big star.
constexpr Vec2 kBirdTakeOff{-900, -700};
// Makes up for the height of the take-off: the picture starts at -700 + 700 = 0, level with the
// middle, and is at 700 once its node has reached the middle.
constexpr Vec2 kBirdPerch{0, 700};
// Puts the picture's lower edge at 700 - 95 = 605. The big star tops out at 220 + 240 + 180 = 640,
// so the bird overlaps it by 35 and seems to sit on it.
constexpr float kBirdSize = 190;

// On the band of 2208, whose top lies 1104 above its middle, a box 300 high centred at 935 spans
// 785 to 1085. A caption 92 high centred at 710 ends at 756 and so stays below it. The text is
// 1080 wide in a box of 1190, which leaves 55 on either side.
TutorialTxt Say(std::string key, std::string text) {
  return {.text = std::move(text),
          .localizationKey = std::move(key),
          .param = {.fontSize = 58,
                    .containerYPos = 935,
                    .containerWidth = 1190,
                    .containerHeight = 300,
                    .containerTextWidth = 1080,
                    .textStyle = TEXT_STYLE::DEFAULT},
          .tutorialLabelYpos = 710};
}

// Its node stays off until the director starts it.
template <class T, class... Args>
Ref<T> AddTutorial(Node& parent, std::vector<TutorialTxt> texts, Args... args) {
  // The node takes its name from the first text, so the list must hold at least one.
  Node& node = parent.AddChild(texts.front().localizationKey);
  node.SetActive(false);
  const auto tutorial = node.Add<T>(args...);
  tutorial->tutorialTxt = std::move(texts);
  return tutorial;
}

// Hidden, for `TweenAnimations` to bring in.
Ref<ReferenceUI> Fading(Node& node) {
  node.SetActive(false);
  const auto reference = node.Add<ReferenceUI>();
  reference->cg = node.Add<CanvasGroup>();
  reference->cg->alpha = 0;
  reference->cg->blocksTouch = false;
  return reference;
}

Ref<ReferenceUI> BuildTextBox(Node& parent) {
  // Starts without a size. TutorialMaster::StartTutorialVisual sets the size of the box and the
  // width of the label for each text, and the label wraps within that.
  Node& box = AddRect(parent, "text_box", place::Centre({0, 0}));
  theme::Sheet(box, place::Fill());
  const auto reference = Fading(box);
  reference->bodyText = theme::Label(box, "", {.place = place::Centre({0, 180}, {0, 8})});
  TextStyle style = reference->bodyText->style();
  style.wrap = true;
  reference->bodyText->SetStyle(style);
  return reference;
}

Ref<TutorialLabel> BuildCaption(Node& parent) {
  Node& caption = AddRect(parent, "caption", place::Centre({560, 92}));
  theme::RoundBox(caption, place::Fill(), theme::kShade, 46);
  const auto reference = Fading(caption);
  reference->bodyText = theme::Heading(caption, "", {.size = theme::type::kBody, .place = place::Fill()});
  // Sits on the parent because the caption itself starts switched off.
  return parent.Add<TutorialLabel>(reference);
}

Ref<TutorialIntermission> BuildIntermission(Node& parent) {
  Node& screen = AddRect(parent, "stage_complete");
  theme::Confetti(screen);
  Node& title = AddRect(screen, "title", place::Centre({1100, 900}, {0, 220}));
  theme::Glow(title, place::Centre({1100, 1100}, {0, 190}));
  theme::Icon(title, "ui/star", place::Centre({250, 250}, {-260, 170}))->node().SetLocalEuler({0, 0, 16});
  theme::Icon(title, "ui/star", place::Centre({250, 250}, {260, 170}))->node().SetLocalEuler({0, 0, -16});
  // Comes after the two side stars so that it lies over them: it reaches 180 to each side, while
  // they begin, before their tilt, at 260 - 125 = 135.
  theme::Icon(title, "ui/star", place::Centre({360, 360}, {0, 240}));
  Node& ribbon = theme::Slab(title, place::Centre({860, 230}, {0, -70}), theme::Tone::Violet, 64)->node();
  const auto heading = theme::Heading(ribbon, "", {.size = theme::type::kHuge, .place = place::Fill({30, 24, 30, 0})});
  const auto body =
      theme::Heading(title, "", {.size = theme::type::kHeading, .place = place::Centre({1100, 120}, {0, -300})});
  // The bird takes off from the left as the praise comes up and lands on the big star. Not on the title, whose pop
  // from nothing would gather the bird's take-off into the title's middle.
  Node& bird = AddRect(screen, "mocking_bird", place::Centre({0, 0}, kBirdTakeOff));
  // Turned to face the way it flies.
  theme::Icon(bird, "ui/bird", place::Centre(Vec2(kBirdSize), kBirdPerch))->node().SetLocalScale({-1, 1, 1});
  bird.Add<Tutorial_Mocking_Bird>();

  // A tap anywhere goes on.
  Node& waiting = AddRect(parent, "waiting");
  const auto button = theme::BareButton(waiting, "continue", place::Fill());
  // EndStageComplete turns repeated taps away, so the button needs no guard of its own.
  button.OnPress([] { TutorialMaster::Instance->EndStageComplete(); });
  // The plate only marks the spot; the button that takes the press fills the screen.
  Node& plate = theme::Slab(*button.face, place::Centre({720, 180}, {0, -520}), theme::Tone::Green)->node();
  const auto prompt =
      theme::Heading(plate, "tap to continue", {.size = theme::type::kHeading, .place = place::Fill({30, 20, 30, 0})});
  prompt->node().Add<Localization>()->key = LocalizationKeys::TUTORIAL_CONTINUE;

  return parent.Add<TutorialIntermission>({.stageComplete = Fading(screen),
                                           .endTextRef = Fading(title),
                                           .btnContinue = Fading(waiting),
                                           .continuePlate = Fading(plate),
                                           .heading = heading,
                                           .intermissionText = body});
}

}  // namespace

Node& BuildPuzzleTutorial(Node& parent) {
  using namespace LocalizationKeys;
  Node& root = AddRect(parent, "tutorial");
  // Shared by the matching and the moving tutorial; the other three are given none.
  const auto finger = root.Add<FingerAnim>();

  const auto match = AddTutorial<Tutorial_Match3>(
      root, {Say(TUTORIAL_MATCH3, "Tap 3 matching tiles to clear them.\nDon't let the belt below fill up!")}, finger);
  const auto shuffle = AddTutorial<Tutorial_Booster_Shuffle>(
      root, {Say(TUTORIAL_BOOSTER_SHUFFLE, "Can't spot a match?\nTap {2} to mix up the tiles!")});
  // The board drops in before the lights go down, so the player has seen what is to be shuffled.
  shuffle->tutorialDelay = kDropInTime;
  // With no text box up yet, the caption can keep clear of the board.
  shuffle->tutorialTxt.front().tutorialLabelYpos = 820;
  const auto undo = AddTutorial<Tutorial_Booster_Undo>(
      root, {Say(TUTORIAL_BOOSTER_UNDO, "Changed your mind?\nTap {1} to put the tile back.")});
  const auto move = AddTutorial<Tutorial_Booster_Move>(
      root, {Say(TUTORIAL_BOOSTER_ERASE, "Need room? Move up to {0} tiles\noff the belt. Tap them back later!")},
      finger);
  const auto backpack = AddTutorial<Tutorial_Backpack>(
      root, {Say(TUTORIAL_BACKPACK_PERK_0, "Your perks go in the backpack.\nTap it to take a look!"),
             Say(TUTORIAL_BACKPACK_PERK_1, "Use perks when you need them,\n{4}!")});
  // StartTutorial then skips the text box, while both texts can still be had through
  // GetTutorialText.
  backpack->displayText = false;

  const auto camera = BuildFollowingCamera(Camera::main, "tutorial_camera", order::kOverlayCamera + 1);
  // Draws the finger's layer alone, one order above the overlay camera, so that the finger stays
  // visible over the overlay.
  camera->layerMask = 1U << board_space::kFingerLayer;

  Node& texts = AddRect(root, "texts", place::TopBand(kShortestScreen));
  // The matching tutorial must be in tutSequence, since SendMatch3Analytics relies on finding it
  // there. The booster list holds those that the master picks by booster name, level and stage.
  root.Add<TutorialMaster>({.tutSequence = {match, shuffle, undo, move, backpack},
                            .boosterTutorials = {shuffle, undo, move},
                            .tutorialCamera = camera,
                            .container = BuildTextBox(texts),
                            .label = BuildCaption(texts),
                            .intermission = BuildIntermission(root)});
  return root;
}

Node& BuildUpgradesTutorial(Node& parent) {
  Node& root = parent.AddChild("upgrades_tutorial");
  // The finger is made first, as Tutorial_Upgrades takes it on construction.
  root.Add<Tutorial_Upgrades>(root.Add<FingerAnim>());
  return root;
}

}  // namespace game
