/*
 * Decides when the rating prompt is due, shows it on a panel that is created once and then reused,
 * and stores the level of each showing for the next check.
 */
#include "monetisation/rating/rate_app_model.hpp"

#include "core/data/user_profile.hpp"
#include "engine/services/services.hpp"
#include "monetisation/dialog_slot.hpp"

namespace game {

// Both values are required: `at` throws when the settings hold fewer than two.
RateAppModel::RateAppModel(Template panel, UserProfile& profile, const RateAppSettings& settings)
    : _template(std::move(panel)),
      _profile(profile),
      _firstLevel(settings.values.at(0)),
      _interval(settings.values.at(1)) {}

bool RateAppModel::IsAvailable() const {
  if (!_wasInPuzzle || _profile.CampaignLevel() < _firstLevel) return false;
  const int lastShown = _profile.LastTimeRateAppWasDisplayed();
  // A stored level of 0 means no prompt yet, so the interval is skipped. After a prompt at level
  // 20 with an interval of 10, the next waits for level 30.
  return lastShown == 0 || (_profile.AppRated() != 1 && _profile.CurrentLevel() - lastShown >= _interval);
}

void RateAppModel::TryDisplayRateApp() {
  if (!IsAvailable()) return;
  if (_panel) {
    _panel->SetActive(true);
  } else {
    _panel = Instantiate(_template, DialogLayer());
    // A VIP dialog waits for it like for any other panel.
    if (const auto panels = MapPanels()) panels->_panels.push_back(_panel);
  }
  _profile.SetLastTimeRateAppWasDisplayed(_profile.CampaignLevel());
}

void RateAppModel::OpenLink() {
  _profile.SetAppRated(1);
  services().device.OpenLink("market://details?id=" + services().application.identifier);
}

}  // namespace game
