// Shows the perk offer's members-only elements, and decides what its spyglass button does.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Inspect;
class RefillSpyglassesView;

class ShowElementForVip final : public Component {
 public:
  struct Parts {
    // Never the spyglass button itself, which everyone may use.
    Refs<Node> elements;
    Ref<RefillSpyglassesView> refillView;
    Ref<Inspect> inspect;
  };
  explicit ShowElementForVip(Parts parts) : _parts(std::move(parts)) {}

  void OnSpyglassesButtonClick();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Refresh();

  Parts _parts;
};

}  // namespace game
