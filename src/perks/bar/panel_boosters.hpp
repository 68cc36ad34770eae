// The bar under the belt: the three boosters, the backpack, and when each of them is shown.
#pragma once

#include "core/prelude.hpp"
#include "perks/boosters/booster_type.hpp"

namespace game {

class BackpackController;
class Booster_label;
class BoostersController;
class Btn_Controller;
struct BoosterUnlockSettings;

class Panel_boosters final : public Component {
 public:
  static constexpr float kHeight = 290;

  static inline Ref<Panel_boosters> Instance;
  static inline Event<BoosterType, int> LAYER_CHANGE;
  static inline Event<BoosterType> LAYER_RESTORE;
  static inline Event<bool> INTERACTABLE;

  Refs<Booster_label> Boosters;
  Refs<Node> Freeze;
  Refs<Node> DiscountTags;
  Ref<BackpackController> backpackController;
  Ref<BoostersController> _boostersController;
  Ref<Text> _price_booster_shuffle;
  Ref<Text> _price_booster_undo;
  Ref<Text> _price_booster_erase;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Node> _backpack;
  // The button that opens the level's menu.
  Ref<Btn_Controller> _actionBtn;
  Ref<Node> _footerBg;

  void RefreshPrices();
  void Refresh() { RefreshPrices(); }
  void CheckForBoosterUnlock(int stage);
  void TryToUnlockBooster(Booster_label& label, const BoosterUnlockSettings* settings, int level, int stage);

  void Interactable(bool on);
  void HotKeyInteractionToggle(bool on);
  void AllElementToggle(bool shown);
  static void ElementToggle(Ref<Node> element, bool shown);
  void FooterPanelToggle(bool show, float duration);
  void LayerChange(BoosterType type, int order);
  void LayerRestore(BoosterType type);

  bool AreBoostersFrozen() const;
  // Ices the buttons over, one after another, and stops them answering.
  void FreezeBoosters();
  void UnfreezeBoosters();
  void ShowDiscountTags();
  void HideDiscountTags();

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void HideForFirstLevel();

  std::vector<Tween> _pendingFreeze;
};

}  // namespace game
