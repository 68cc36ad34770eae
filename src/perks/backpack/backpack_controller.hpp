// The backpack button: opens and closes the list of chosen perks, and counts the uses left in it.
#pragma once

#include "core/prelude.hpp"

namespace engine {
class ClipPlayer;
}

namespace game {

class Panel_Backpack;
class Panel_Reward;

class BackpackController final : public Component {
 public:
  // What `VISUAL_CHANGE` carries.
  static constexpr int kPerkArrived = 0;
  static constexpr int kPerkOnItsWay = 1;
  // Just above the dimming while the backpack is open.
  static constexpr int kOrder = 3;

  static inline Event<> CLOSE;
  static inline Event<int> VISUAL_CHANGE;
  static inline Event<int> LAYER_CHANGE;
  static inline Event<> LAYER_RESTORE;
  static inline Event<> INSERT;
  static inline Event<> REFRESH;

  struct Parts {
    Ref<Canvas> graphicCanvas;
    // The button's whole look, and what takes its place while it is locked.
    Ref<Node> graphics;
    Ref<ClipPlayer> freeze;
    // The still picture, and the moving one that stands in for it while it opens or closes.
    Ref<Image> img_enabledState;
    Ref<ClipPlayer> backpack_animation;
    Picture backpack_open;
    Picture backpack_close;
    Ref<Node> light;
    Ref<ParticleSystem> particleSystem_insert;
    Template acceptEffect;
    Ref<Node> element_charges;
    Ref<Text> counter;
    Ref<Text> title;
  };
  explicit BackpackController(Parts parts) : _parts(std::move(parts)) {}

  static bool CanBackpackBeEnabled();
  static bool IsBackpackEnabled();

  Event<> Opened;
  bool isUnlocked = true;
  Ref<Panel_Backpack> _panel;
  Ref<Panel_Reward> _panelRewards;
  // Hidden while the backpack is open.
  Ref<Node> settingsActionButton;

  bool IsOpen() const { return _isOpen; }
  void Toggle();
  // Refused before the first board, on a full belt and while locked.
  void Open();
  void Close();
  // The panel has gone, by whatever means.
  void Close_Auto();

  bool IsFrozen() const;
  void Freeze();
  void Unfreeze();
  // For a new attempt: closed, unlocked and counted afresh.
  void Reset();
  void Refresh();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Openable() { _openable = true; }
  void ChangeBackpackImage(int moment);
  void CreateAcceptPerkParticleEffect();
  void Insert();
  void LayerChange(int order);
  void LayerRestore() { LayerChange(kOrder); }
  void RefreshCounter(int uses);
  void ShowFrozen(bool frozen);
  // Plays the opening or closing, and shows the still picture again after `seconds`.
  void Swing(bool open, float seconds);
  void showtitle(bool on);
  int getUsablePerksInside() const;
  void hintToOpenAnimation(bool on);
  Routine RepeatHint();
  void hintAnimation();

  Parts _parts;
  bool _openable = false;
  bool _isOpen = false;
  Tween _open_close_tween;
  Tween _unlocking;
  Tween _hint_animation_sequence;
  RoutineHandle _hint;
  // How often the hint has found the belt crowded.
  int _last_belt_count = 0;
};

}  // namespace game
