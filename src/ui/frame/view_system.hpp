// The home screen's views, side by side on a strip that slides when the camera changes view.
#pragma once

#include "core/prelude.hpp"

namespace game {

enum class ViewTransitionTypes;
enum class ViewPanelAppearType { LEFT = 0, LEFTCORNER = 1, RIGHT = 2, RIGHTCORNER = 3, CENTER = 4 };

// Its node is the view's page.
class ViewSystemPanel final : public Component {
 public:
  ViewSystemPanel(ViewTransitionTypes view, ViewPanelAppearType side) : type(view), appearType(side) {}

  ViewTransitionTypes type;
  ViewPanelAppearType appearType;
};

// Its node is the strip.
class ViewSystem final : public Component {
 public:
  using ViewPanelAppearType = game::ViewPanelAppearType;

  Refs<ViewSystemPanel> Panels;

  // A new empty page, as large as the strip's parent.
  Node& AddPanel(std::string name, ViewTransitionTypes type, ViewPanelAppearType appearType);

 private:
  void OnStart() override;
  void OnViewTransitionStart(ViewTransitionTypes view);
};

Ref<ViewSystem> BuildViewSystem(Node& safeArea);

}  // namespace game
