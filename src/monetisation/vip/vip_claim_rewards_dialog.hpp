// Shows a member the daily rewards that have just been paid.
#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "monetisation/vip/vip_settings.hpp"

namespace game {

class IVIPModel;
class VIPTempUIController;

class VIPClaimRewardsDialog final : public Component {
 public:
  // From this many rewards the cards scroll: two stand in a plain row, three scroll.
  static constexpr int MinRewardsCountToEnableScrollRect = 3;
  // Static, so other code can ask without holding the dialog; true from OnEnable to OnDisable.
  static inline Global<bool> isActive;

  struct Parts {
    Ref<Text> daysLeft;
    Ref<Node> rewards;
  };
  explicit VIPClaimRewardsDialog(const Parts& parts) : _parts(parts) {}

  // Must run before Claim, which needs the controller stored here. The list only builds cards and
  // pays nothing.
  void Init(VIPTempUIController& uiController, const IVIPModel& vipModel, const VIPSettings& vipSettings,
            const std::vector<VIPSettingsResourceReward>& rewards);
  // Only closes it.
  void Claim();

 private:
  void OnEnable() override;
  void OnDisable() override { isActive = false; }

  Parts _parts;
  Ref<VIPTempUIController> _ui;
};

}  // namespace game
