// A guarded button's action, and its enabled and disabled looks.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Btn_Controller : public Component {
 public:
  Event<> action;
  Ref<Node> state_disabled;
  Ref<Node> state_enabled;

  virtual void ConfirmAction() { Action(true); }
  virtual void Action(bool areMet);
  // Changes the look only.
  void SetActive(bool b);
  // Skips the guards, but not the upgrade tutorial.
  void Force_Invoke();
};

}  // namespace game
