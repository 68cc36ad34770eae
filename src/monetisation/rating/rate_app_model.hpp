// Asks the player to rate the game, after a won level and only at set levels.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "core/prelude.hpp"

namespace game {

class UserProfile;

struct RateAppSettings {
  // The campaign level of the first prompt, then the number of levels between prompts.
  std::vector<int> values;
};
BOOST_DESCRIBE_STRUCT(RateAppSettings, (), (values))

class RateAppModel final : public Object {
 public:
  RateAppModel(Template panel, UserProfile& profile, const RateAppSettings& settings);

  void SetWasInPuzzle() { _wasInPuzzle = true; }
  void TryDisplayRateApp();
  void OpenLink();

 private:
  bool IsAvailable() const;

  Template _template;
  UserProfile& _profile;
  int _firstLevel;
  int _interval;
  Ref<Node> _panel;
  bool _wasInPuzzle = false;
};

}  // namespace game
