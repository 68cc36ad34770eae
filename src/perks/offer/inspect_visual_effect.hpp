// The magnifying glass that sweeps over a covered card and shows what lies under the cover.
#pragma once

#include "core/prelude.hpp"

namespace game {

class IInspectEffect {
 public:
  virtual ~IInspectEffect() = default;

  // Returns the seconds of one round.
  virtual float PlayEffect() = 0;
};

// On the glass.
class MagnifyGlassVisualEffect final : public Component {
 public:
  // Ends its glints.
  void Stop();
};

class InspectVisualEffect final : public Component, public IInspectEffect {
 public:
  struct Parts {
    Template glass;
    // The card's window. The glass is made beside it and follows it.
    Ref<Rect> maskObject;
    // The lens travels between these heights of the card.
    float top = 0;
    float bottom = 0;
  };
  explicit InspectVisualEffect(Parts parts) : _parts(std::move(parts)) {}

  float PlayEffect() override;
  void StopEffect();
  static void StopEffect_Static();

 private:
  void OnUpdate() override { Sweep(); }
  void OnDisable() override { StopEffect(); }
  void Sweep();

  static inline Ref<InspectVisualEffect> _running;

  Parts _parts;
  Ref<Node> _glass;
  float _elapsed = 0;
};

}  // namespace game
