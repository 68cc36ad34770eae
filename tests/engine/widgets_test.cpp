/*
 * Sends taps, drags, wheel turns and keys to widgets on a canvas and checks which widget answers
 * and where scrolling and layout settle. `Target` makes buttons that log their name when clicked,
 * and `TapOn` taps a canvas point and returns what was logged, emptying the log. Canvas
 * coordinates have their origin in the centre with y pointing up, so a centred square of 600 spans
 * -300 to 300 each way.
 */
#include <gmock/gmock.h>

#include "driver/fixture.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public EngineTest {
 protected:
  Node& Target(Node& parent, const std::string& name, const Place& place) {
    // A plain rectangle with a button on it; the callback keeps its own copy of the name.
    Node& node = AddRect(parent, name, place);
    node.Add<Button>()->clicked.Bind(node, [this, name] { log.push_back(name); });
    return node;
  }
  // Converts from canvas units to the screen position that the tap and drag helpers take.
  Vec2 Pixel(float x, float y) const { return FromScreen(CanvasToPixel({x, y})); }
  std::vector<std::string> TapOn(float x, float y) {
    TapAt(Pixel(x, y));
    return std::exchange(log, {});
  }

  Node& canvas = AddCanvas(SceneRoot(), "canvas", 0);
  std::vector<std::string> log;
};

TEST_F(Widgets, ATouchGoesToTheTopmostWidgetThatItsCanvasesGroupsAndMasksLetThrough) {
  // Its own canvas, of order 10, puts this child above the window's canvas of order 5, although it
  // sits inside the canvas of order 0.
  const Ref<Canvas> lifted = Target(canvas, "lifted", place::Centre({200, 200})).Add<Canvas>(10);
  Target(canvas, "ground", place::Fill());
  Node& window = AddRect(AddCanvas(SceneRoot(), "above", 5), "window", place::Centre({600, 600}));
  const Ref<Mask> mask = window.Add<Mask>();
  const Ref<CanvasGroup> group = window.Add<CanvasGroup>();
  Target(window, "masked", place::Centre({1000, 1000}));

  EXPECT_THAT(TapOn(0, 0), ElementsAre("lifted"));
  EXPECT_THAT(TapOn(280, 280), ElementsAre("masked"));
  // "masked" reaches 500 to each side but the mask cuts it at 300, so a tap at 400 falls through
  // to the ground.
  EXPECT_THAT(TapOn(400, 0), ElementsAre("ground"));
  // A radius of 300 makes the 600 square a circle. The point (280, 280) lies about 396 from the
  // centre, hence outside.
  mask->cornerRadius = 300;
  EXPECT_THAT(TapOn(280, 280), ElementsAre("ground"));
  mask->inverted = true;
  EXPECT_THAT(TapOn(400, 0), ElementsAre("masked"));
  // A group that is not interactable still swallows the touch: nothing is clicked, not even the
  // ground beneath. Clearing `blocksTouch` is what lets the touch through.
  group->interactable = false;
  EXPECT_THAT(TapOn(400, 0), IsEmpty());
  group->blocksTouch = false;
  lifted->takesTouch = false;
  EXPECT_THAT(TapOn(400, 0), ElementsAre("ground"));
  EXPECT_THAT(TapOn(0, 0), ElementsAre("ground"));
  input::SetModal(true);
  EXPECT_THAT(TapOn(0, 0), IsEmpty());
}

TEST_F(Widgets, AFingerSendsItsSignalsInOrderAndLeavingCancelsIt) {
  const Ref<PointerTarget> target = Target(canvas, "click", place::Centre({200, 200})).Get<PointerTarget>();
  for (const auto& [signal, name] :
       {std::pair{&target->enter, "enter"}, {&target->down, "down"}, {&target->up, "up"}, {&target->exit, "exit"}}) {
    signal->Add(target, [this, name](const PointerEvent&) { log.emplace_back(name); });
  }
  EXPECT_THAT(TapOn(0, 0), ElementsAre("enter", "down", "up", "click", "exit"));
  // The finger is still down when the application goes away. The target then gets its exit before
  // its up, and no click.
  Press(Pixel(0, 0));
  Away(1);
  Frames();
  EXPECT_THAT(log, ElementsAre("enter", "down", "exit", "up"));
}

TEST_F(Widgets, DraggingAButtonScrollsItsListWithoutClickingAndTheListCoastsToItsEnd) {
  const Ref<ScrollView> list = theme::ScrollList(canvas, "list", place::Centre({600, 600}), 0);
  for (int i = 0; i < 6; ++i) Target(list->content().node(), "row" + std::to_string(i), place::Wide(200));
  // Six rows of 200 overflow the view of 600, and row3 would lie at -400; what is outside the view
  // takes no taps.
  EXPECT_THAT(TapOn(0, -400), IsEmpty());
  // The finger moves 350, short of the 600 there is to scroll, so the rest must come from
  // coasting. The drag begins on a button, yet nothing may be clicked.
  Drag(Pixel(0, -250), Pixel(0, 100), 0.1);
  Wait(3);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_NEAR(list->offset(), 600, 0.1);
  // Scrolled by 600, the view has row3 at its top, from 100 to 300.
  EXPECT_THAT(TapOn(0, 200), ElementsAre("row3"));

  // A vertical bar counts from the bottom, so a list at its end shows the bar at its foot.
  const Ref<ScrollBar> bar = theme::ScrollBarField(canvas, "bar", place::Inside(anchor::kRight, {60, 600}), true);
  bar->Link(*list);
  EXPECT_NEAR(bar->value(), 0, 1e-3);
  input::Push(WheelTurn{CanvasToPixel({0, 0}), {0, 100}});
  Frames();
  EXPECT_NEAR(list->offset(), 0, 0.1);
  EXPECT_NEAR(bar->value(), 1, 1e-3);
  // A tap in the middle of the bar asks for half of the 600 range.
  Tap("bar");
  EXPECT_NEAR(list->offset(), 300, 0.5);
}

TEST_F(Widgets, PagesSnapToTheOneThatAFlickAimsAt) {
  Node& view = AddRect(canvas, "view", place::Centre({600, 600}));
  Node& pages = AddRow(view, "pages", place::Tall(0), {.fit = true});
  for (int i = 0; i < 3; ++i) AddRect(pages, "page", place::Tall(600));
  const Ref<ScrollView> scroll = view.Add<ScrollView>({.content = RectOf(pages), .horizontal = true});
  const Ref<PageSnap> snap = view.Add<PageSnap>();
  Wait(1);
  // 200 is less than half a page, so the nearest page would still be the first; the speed of the
  // flick is what carries it to page 1.
  Drag(Pixel(100, 0), Pixel(-100, 0), 0.1);
  Wait(1);
  EXPECT_EQ(snap->centredPage(), 1);
  EXPECT_NEAR(scroll->offset(), 600, 0.1);
}

TEST_F(Widgets, AColumnFollowsItsChildrenAndTheScreen) {
  Node& column = AddColumn(canvas, "column", place::TopBand(0).Pivot(anchor::kTop),
                           {.spacing = 10, .padding = Insets::All(21), .fit = true});
  const Ref<Text> text = theme::Paragraph(column, "One line");
  Node& last = AddRect(column, "last", place::Wide(100));
  const float before = RectOf(column).size().y;
  text->SetText("Two\nlines");
  // No frame has passed since `SetText`, so reading the size has to bring the layout up to date.
  EXPECT_GT(RectOf(column).size().y, before + theme::type::kBody);

  text->node().SetActive(false);
  SetScreen(1080, 2400);
  Frames();
  const Box2 bounds = RectOf(last).WorldBounds();
  // The canvas is 1242 by 2760 units for this screen, 1.15 per pixel. Its top edge is at 1380, and
  // the hidden text takes neither height nor spacing, so `last` begins 21 below it. Its width is
  // 1242 - 2 * 21 = 1200.
  EXPECT_NEAR(bounds.max.y, 2760 / 2.0 - 21, 0.01);
  EXPECT_NEAR(bounds.size().x, 1200, 0.01);
}

TEST_F(Widgets, FieldsTakeTheirValuesFromTapsAndKeys) {
  Node& form = AddColumn(canvas, "form", place::Fill(), {.spacing = 20});
  const Ref<InputField> field = theme::TextField(form, "field", "", place::Wide(100));
  const Ref<Dropdown> dropdown = theme::DropdownField(form, "dropdown", {"A", "B"}, place::Wide(100));
  const Ref<Slider> slider = theme::SliderField(form, "slider", place::Wide(100));
  const Ref<Toggle> toggle = theme::CheckBox(form, "toggle", "", place::Wide(100));

  Tap("field");
  Type("caféx");
  // The caret steps back over "x", then one backspace removes the whole "é", though it is two
  // bytes in UTF-8.
  for (const char* key : {"left", "backspace"}) Key(key);
  // The pasted line break is dropped by the single-line field, leaving "cafex".
  device.clipboard = "e\n";
  // Sent as a bare key-down, so ctrl is still held when "v" arrives and makes it a paste.
  input::Push(KeyChange{"ctrl", true});
  Key("v");
  Tap("dropdown");
  // The option can be found by its name once the list has been opened by the tap before.
  Tap("B");
  Tap("slider");
  Tap("toggle");
  EXPECT_EQ(field->text(), "cafex");
  EXPECT_FALSE(field->IsEditing());
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_NEAR(slider->value(), 0.5, 0.01);
  EXPECT_TRUE(toggle->isOn());
}

}  // namespace
}  // namespace game
