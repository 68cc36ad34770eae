// Themed pieces that show a value or frame some content: counters, badges, cards, bars, rows and tabs.
#pragma once

#include "ui/theme/buttons.hpp"

namespace game::theme {

inline constexpr Vec2 kPillSize{300, 96};

struct PillView {
  Ref<Node> root;
  Ref<Image> icon;
  Ref<Text> amount;
  // Only with `plus`: the whole pill, as a button with a green plus at its end.
  ButtonView button;
};
struct PillOptions {
  std::string name = "counter";
  Place place = place::Centre(kPillSize);
  bool plus = false;
  Behaviour behaviour = Behaviour::Guarded;
};
PillView CounterPill(Node& parent, std::string_view icon, const PillOptions& options = {});

struct BadgeView {
  Ref<Node> root;
  Ref<Image> disc;
  Ref<Text> count;
};
// A ringed disc on the parent's top right corner.
BadgeView Badge(Node& parent, std::string text, Tone tone = Tone::Red, float size = 84);

struct CardView {
  Ref<Node> root;
  Ref<Plate> plate;
  // The pale disc in the upper half, for a picture.
  Ref<Node> art;
  // On the cream label in the lower part.
  Ref<Text> caption;
};
CardView Card(Node& parent, const Place& place, Tone tone, std::string caption);

struct BarView {
  Ref<Node> root;
  // Set or tween its `fill`.
  Ref<Image> fill;
  Ref<Text> label;
};
BarView Bar(Node& parent, const Place& place, Tone tone = Tone::Green);

struct RowView {
  // A row on a well: what is added to it goes at the right end.
  Ref<Node> root;
  Ref<Image> icon;
  Ref<Text> label;
};
// `icon` may be empty.
RowView ListRow(Node& parent, std::string_view icon, std::string label, float height = 160);

// A footer tab: a `UI_BUTTON` with its highlight panel and icon set, in one of the bar's equal slots.
struct TabSlot {
  int index = 0;
  int count = 1;
};
ButtonView Tab(Node& bar, TabSlot slot, std::string name, std::string_view icon, std::string label);

// The violet bar along the bottom of the screen that carries tabs or boosters.
Node& FooterBar(Node& parent, float height);

}  // namespace game::theme
