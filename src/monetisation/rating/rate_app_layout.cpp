/*
 * Builds the rating prompt as a dimmed dialog and connects its two buttons. The rate button goes
 * through a small view, which has the rating model record the answer and open the store page, then
 * closes the panel. The close button goes straight to the panel and leaves the rated mark
 * untouched.
 */
#include "core/game.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "monetisation/layout_parts.hpp"
#include "monetisation/layouts.hpp"
#include "monetisation/rating/rate_app_model.hpp"
#include "ui/panels/panel.hpp"

namespace game {
namespace {

class RateAppView final : public Component {
 public:
  explicit RateAppView(Ref<Panel> panel) : _panel(panel) {}

  void Rate() {
    Game::Instance()->RateAppModel().OpenLink();
    _panel->Close();
  }

 private:
  void OnEnable() override { GameAnalytics::TrackScreenDisplay(ScreenType::RATE_APP); }

  Ref<Panel> _panel;
};

}  // namespace

Node& BuildRateAppPanel(Node& parent) {
  const auto dialog = theme::Dialog(parent, {.name = "rate_app", .title = "Having fun?", .dim = true});
  BuildShowpiece(*dialog.body, "shop/smile", 300);
  Node& stars = AddRow(*dialog.body, "stars", place::Wide(160), {.spacing = 12});
  for (int star = 0; star < 5; ++star) theme::Icon(stars, "ui/star", 150);
  theme::Paragraph(*dialog.body, "If you enjoy Tilebelt, a rating\nhelps us make more of it.");
  const auto rate = theme::TextButton(*dialog.footer, "Rate us", {.name = "rate"});

  const auto panel = dialog.root->Add<Panel>();
  panel->animation_target = dialog.parts;
  // The view keeps a reference to the panel, so the panel has to be added first.
  rate.OnPress(dialog.root->Add<RateAppView>(panel), &RateAppView::Rate);
  dialog.close.root->name = "rate_close";
  dialog.close.OnPress(panel, &Panel::Close);
  return *dialog.root;
}

}  // namespace game
