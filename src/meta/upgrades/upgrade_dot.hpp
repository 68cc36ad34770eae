// The marker over a bought prop: shows its stars and opens its customisation.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Upgrade_Individual_Module;

class Upgrade_Dot : public Component {
 public:
  void Attach(Upgrade_Individual_Module& prop);
  // The dot's button: zooms onto the prop.
  void Attach_Dot();
  // Opens the customisation panel, once the zoom has arrived.
  void On_Dot_Select();
  void Appear();
  void ShowCustomised(bool customised);
  void ShowStars(int count);
  Ref<Node> GetStar(int index) const { return visualStarsArray.at(index); }

  Ref<Upgrade_Individual_Module> assigned_item;
  // Its looks while the prop awaits customisation, and afterwards.
  Ref<Node> active_sprite;
  Ref<Node> inactive_Sprite;
  Refs<Node> visualStarsArray;
};

Node& BuildUpgradeDot(Node& parent);

}  // namespace game
