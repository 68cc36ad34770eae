/*
 * Shows the wallet's balances in a panel, one label for each resource type. The builder lays out
 * the panel and adds the component to the parent, not to the panel, so updates go on while the
 * panel is hidden and setting the shared static flag is enough to bring it back.
 */
#include "tools/overlays/resources_debug_view.hpp"

#include "core/data/v.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/data/enum_names.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

constexpr int ResourcesCountInARow = 3;
constexpr float kPadding = 10;
// Leaves the settings button free.
constexpr Vec2 kOrigin{196, kPadding};
// The height holds two rows of labels: 146 less the inset of 23 above and below leaves 100, twice
// 50.
constexpr Vec2 kPanelSize{kCanvasWidth - kOrigin.x - kPadding, 146};
constexpr Vec2 kInset{28, 23};
constexpr Vec2 kLabelSize{(kPanelSize.x - 2 * kInset.x) / ResourcesCountInARow, 50};
constexpr float kFontSize = 42;

}  // namespace

void ResourcesDebugView::OnCreate() { isActive = V::GetInt(A::DEBUG_SHOW_RESOURCES) > 0; }

void ResourcesDebugView::OnUpdate() {
  _parts.panel->SetActive(isActive);
  if (!isActive) return;
  for (int i = 0; const Ref<Text>& label : _parts.labels) {
    // The cast needs the enum to run from 0 without gaps, in the order the labels were made.
    const auto type = static_cast<ResourceType>(i++);
    label->SetText(fmt::format("{}: {}", EnumName(type), Wallet().Get(type)));
  }
}

void BuildResourcesDebugView(Node& parent) {
  Node& panel =
      theme::RoundBox(parent, place::Inside(anchor::kTopLeft, kPanelSize, kOrigin), theme::kNight, theme::kRadius / 2)
          ->node();
  panel.SetActive(false);
  Refs<Text> labels;
  for (int i = 0; i < std::ssize(EnumValues<ResourceType>()); ++i) {
    // With three columns, index 4 lands in column 1 of row 1.
    const Vec2 corner = kInset + Vec2(i % ResourcesCountInARow, i / ResourcesCountInARow) * kLabelSize;
    labels.push_back(theme::Label(panel, "",
                                  {.size = kFontSize,
                                   .place = place::Inside(anchor::kTopLeft, kLabelSize, corner),
                                   .align = Align::Start,
                                   .color = theme::kYellow}));
  }
  parent.Add<ResourcesDebugView>({.panel = panel, .labels = std::move(labels)});
}

}  // namespace game
