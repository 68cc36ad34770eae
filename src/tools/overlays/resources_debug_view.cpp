#include "tools/overlays/resources_debug_view.hpp"

#include "core/data/v.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/data/enum_names.hpp"
#include "engine/scene/input.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

constexpr int kResourcesInARow = 3;
// In pixels.
constexpr Vec2 kOrigin{90, 10};
constexpr float kPadding = 10;
constexpr float kRowHeight = 50;
constexpr float kFontSize = 42;

}  // namespace

void ResourcesDebugView::Switch(bool on) {
  V::Save(A::DEBUG_SHOW_RESOURCES, on ? 1 : 0);
  isActive = on;
}

void ResourcesDebugView::OnCreate() {
  isActive = V::GetInt(A::DEBUG_SHOW_RESOURCES) > 0;
  const float units = kCanvasWidth / screen::Size().x;
  const Vec2 size((screen::Size().x - 2 * kPadding) / kResourcesInARow, kRowHeight);
  for (int i = 0; i < std::ssize(EnumValues<ResourceType>()); ++i) {
    const Vec2 corner = kOrigin + kPadding + Vec2(i % kResourcesInARow, i / kResourcesInARow) * size;
    const Place where = place::Inside(anchor::kTopLeft, size * units, corner * units);
    _labels.push_back(theme::Heading(node(), "", {.size = kFontSize * units, .place = where, .align = Align::Start, .color = theme::kYellow}));
  }
}

void ResourcesDebugView::OnUpdate() {
  for (int i = 0; const Ref<Text>& label : _labels) {
    const auto type = static_cast<ResourceType>(i++);
    label->node().SetActive(isActive);
    if (isActive) label->SetText(fmt::format("{}: {}", EnumName(type), Wallet().Get(type)));
  }
}

}  // namespace game
