/*
 * Composes small display pieces from rounded boxes, slabs, icons and headings, and returns
 * references through which callers change the values later. Many proportions come from the rect's
 * size, read once while building, so a later resize does not recompute them. The tab and the pill
 * with a plus are built on BareButton and get their press behaviour from it.
 */
#include "ui/theme/displays.hpp"

#include "audio/haptic_manager.hpp"
#include "audio/the.hpp"
#include "engine/widgets/layout.hpp"
#include "ui/buttons/ui_button.hpp"

namespace game::theme {
namespace {

// Any radius past half the height gives round ends.
constexpr float kRound = 500;

// Spans the parent's full width but only a share of its height: from 0 to 0.41 covers the lowest
// 41 percent, less the insets.
Place Band(float from, float to, Insets insets) {
  Place band = place::Fill(insets);
  band.anchorMin.y = from;
  band.anchorMax.y = to;
  return band;
}

}  // namespace

PillView CounterPill(Node& parent, std::string_view icon, const PillOptions& options) {
  PillView pill;
  if (options.plus) pill.button = BareButton(parent, options.name, options.place, options.behaviour);
  pill.root = options.plus ? pill.button.root : AddRect(parent, options.name, options.place);
  // On a pill with a plus everything is drawn on the button's face, so that it moves with the
  // press; a plain pill has only its root.
  Node& face = options.plus ? *pill.button.face : *pill.root;
  const float height = RectOf(face).size().y;

  RoundBox(face, place::Fill({height * 0.3f, 4, 0, 4}), kShade, kRound);
  pill.icon = Icon(face, icon, place::On(anchor::kLeft, Vec2(height * 1.2f), {height * 0.42f, 0}));
  // Keeps the amount clear of the plus: in a pill 96 high it stops about 84 from the right end,
  // where the plus is about 77 wide. Without a plus, 24 is enough.
  const float rightEnd = height * (options.plus ? 0.88f : 0.25f);
  pill.amount = Heading(face, "0", {height * 0.58f, place::Fill({.left = height, .right = rightEnd})});
  // Works on a copy of the style and writes it back, so that a long amount stays on one line.
  TextStyle oneLine = pill.amount->style();
  oneLine.wrap = false;
  pill.amount->SetStyle(oneLine);
  if (options.plus) {
    const Ref<Plate> plus = Slab(face, place::Inside(anchor::kRight, Vec2(height * 0.8f), {6, 0}), Tone::Green, kRound);
    plus->lip = 7;
    plus->shadow = false;
    // BareButton leaves `plate` empty, so the green plus stands in as the button's plate.
    pill.button.plate = plus;
    Icon(plus->node(), "ui/plus", place::Centre(Vec2(height * 0.54f), {0, 3}));
  }
  return pill;
}

BadgeView Badge(Node& parent, std::string text, Tone tone, float size) {
  BadgeView badge;
  badge.root = RoundBox(parent, place::On(anchor::kTopRight, Vec2(size), Vec2(-size * 0.16f)), kWhite, kRound)->node();
  badge.root->name = "badge";
  // Lets the badge sit on the corner of a parent that arranges its children in a stack.
  RectOf(*badge.root).IgnoreLayout();
  // The inset leaves the white box visible as a ring, about 6.7 wide at the default size of 84.
  badge.disc = RoundBox(*badge.root, place::Fill(Insets::All(size * 0.08f)), ColorsOf(tone).main, kRound);
  badge.count = Heading(*badge.root, std::move(text), {size * 0.56f, place::Fill(Insets::All(size * 0.1f))});
  return badge;
}

CardView Card(Node& parent, const Place& place, Tone tone, std::string caption) {
  constexpr float kLabelShare = 0.41f;
  CardView card;
  card.plate = Slab(parent, place, tone);
  card.plate->gloss = 0.3f;
  card.root = card.plate->node();
  card.root->name = "card";
  const Vec2 size = RectOf(*card.root).size();
  // The tighter side decides: a card of 400 by 500 allows 304 by width and 230 by height, so the
  // disc is 230.
  const float disc = std::min(size.x * 0.76f, size.y * 0.46f);
  // A centre at 0.71 is about the middle of the space above the label, which ends at 0.41.
  card.art = Icon(*card.root, "ui/disc", place::On({0.5f, 0.71f}, Vec2(disc)))->node();
  card.art->Get<Image>()->color.a = 0.3f;
  Node& label = RoundBox(*card.root, Band(0, kLabelShare, {24, 24 + Plate::kLip, 24, 0}), kCream, 34)->node();
  card.caption = Label(label, std::move(caption), {type::kSmall + 4, place::Fill(Insets::All(12))});
  return card;
}

BarView Bar(Node& parent, const Place& place, Tone tone) {
  constexpr float kRim = 7;
  const ToneColors colors = ColorsOf(tone);
  BarView bar;
  bar.root = RoundBox(parent, place, kWhite, kRound)->node();
  bar.root->name = "bar";
  RoundBox(*bar.root, place::Fill(Insets::All(kRim)), kInk, kRound);
  // Sits 11 inside the white box, so 4 of the dark track shows around the fill.
  bar.fill = RoundBox(*bar.root, place::Fill(Insets::All(kRim + 4)), colors.light, kRound);
  bar.fill->bottomColor = colors.main;
  const float size = std::max(RectOf(*bar.root).size().y * 0.56f, type::kSmallest);
  bar.label = Heading(*bar.root, "", {size, place::Fill()});
  return bar;
}

RowView ListRow(Node& parent, std::string_view icon, std::string label, float height) {
  RowView row;
  row.root = Well(parent, place::Wide(height));
  row.root->Add<Stack>(Stack::Direction::Row, StackOptions{.spacing = 24, .padding = Insets::Symmetric(30, 0)});
  if (!icon.empty()) row.icon = Icon(*row.root, icon, height * 0.66f);
  // The filling label takes the free width of the row, which pushes whatever is added later to the
  // right end.
  row.label = Label(*row.root, std::move(label), {.place = place::Fill(), .align = Align::Start});
  return row;
}

ButtonView Tab(Node& bar, TabSlot slot, std::string name, std::string_view icon, std::string label) {
  // Anchored rather than stacked, since the chosen tab moves to the end of its siblings to be drawn on top.
  const auto edge = [slot](int index) { return static_cast<float>(index) / static_cast<float>(slot.count); };
  Node& holder =
      AddRect(bar, name + "_holder", {.anchorMin = {edge(slot.index), 0}, .anchorMax = {edge(slot.index + 1), 1}});
  ButtonView tab = BareButton(holder, std::move(name), place::Fill(), Behaviour::General);
  // BareButton marks a General button as an ordinary one for haptics and leaves its usual click
  // on; a tab swaps both for the footer's own.
  const Ref<Haptics_Button> haptics = tab.root->Get<Haptics_Button>();
  haptics->is_footer_btn = true;
  haptics->is_ui_btn = false;
  tab.general->simple_click = false;
  tab.general->addonSound = &The::Sounds().footerClick;

  // It grows from its foot, which is hidden below the screen's edge.
  constexpr float kRise = 50;
  tab.plate = Slab(*tab.face, place::Fill({-6, -kRise, -6, -kRise}).Pivot(anchor::kBottom), Tone::Violet);
  tab.plate->gloss = 0.3f;
  Node& highlight = tab.plate->node();
  // The offset includes kRise because the highlight reaches that far below the tab; the label thus
  // stays 22 above the tab's foot.
  tab.label = Heading(highlight, std::move(label), {type::kSmall, place::BottomBand(64, kRise + 22, 12)});
  // Starts hidden to agree with the icon, which is placed at its untoggled size and position
  // below.
  highlight.SetActive(false);

  Node& iconHolder =
      AddRect(*tab.face, "icon", place::Centre(UI_BUTTON::kSizeUntoggled, UI_BUTTON::kPositionUntoggled));
  tab.icon = Icon(iconHolder, icon, {.anchorMin = {0.14f, 0.04f}, .anchorMax = {0.86f, 0.76f}});
  tab.general->toggle_Panel = highlight;
  tab.general->icon = iconHolder;
  return tab;
}

Node& FooterBar(Node& parent, float height) {
  constexpr float kCorner = 90;
  constexpr float kRim = 14;
  Node& bar = AddRect(parent, "footer", place::BottomBand(height));
  // Reaches one corner radius below the bar, so the lower round corners fall outside it, and 20
  // past each side.
  const Ref<Image> rim = RoundBox(bar, place::Fill({-20, -kCorner, -20, 0}), kDeepViolet, kCorner);
  rim->blocksTouch = true;
  // The bar's own layout must arrange only the tabs or boosters, not this background.
  rim->rect().IgnoreLayout();
  // Inset at the top alone, which leaves a strip of 14 of the darker rim along the upper edge.
  RoundBox(rim->node(), place::Fill({.top = kRim}), kViolet, kCorner)->bottomColor = Lerp(kViolet, kDeepViolet, 0.55f);
  return bar;
}

}  // namespace game::theme
