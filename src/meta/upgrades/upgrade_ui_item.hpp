// A prop's row in the upgrades panel.
#pragma once

#include "core/prelude.hpp"
#include "ui/theme/surfaces.hpp"

namespace game {

class UI_BUTTON;
struct Upgrade_Individual_Data;

class Upgrade_UI_Item : public Component {
 public:
  // The price plate's looks.
  static constexpr theme::Tone buy_State = theme::Tone::Green;
  static constexpr theme::Tone customize_State = theme::Tone::Gold;

  void Describe(const Upgrade_Individual_Data& prop);
  // Shrinks the row to nothing until the panel next opens.
  void Hide();
  void Appear();
  void Fly_Away();
  // Undoes both `Hide` and `Fly_Away` at once.
  void Restore();
  void SetTouchable(bool touchable);

  int item_id = 0;
  Ref<Text> item_name;
  Ref<Image> icon;
  Ref<Text> price_text;
  Ref<Text> buy_text;
  // The price plate, which is the button's face.
  Ref<theme::Plate> target_Counter;
  Ref<UI_BUTTON> button;
  Ref<Node> move_target;
  Ref<Node> dissapear_particle;
  bool is_hidden = false;
};

Node& BuildUpgradeRow(Node& parent);

}  // namespace game
