// The belt's layouts: a row of slot points on a picture, and the animations that show, swap and hide it.
#pragma once

#include <string_view>

#include "core/prelude.hpp"

namespace game {

class BeltSlot;

enum class BeltConfigType { NORMAL, EXTENDED };

// Every `onFinished` may be empty.
class IBeltConfiguration {
 public:
  virtual ~IBeltConfiguration() = default;

  virtual BeltConfigType GetConfigType() const = 0;
  virtual const Refs<Node>& Points() const = 0;
  virtual void Birth(Action onFinished) = 0;
  virtual void SwitchIn(Action onFinished) = 0;
  virtual void SwitchOut(Action onFinished) = 0;
  virtual void Death(Action onFinished) = 0;
  virtual void Initial() = 0;
  virtual void Disable() = 0;
  virtual float GetStepSize() const = 0;
  virtual void AlignBeltSlotPoints(const Refs<BeltSlot>& slots) = 0;
  virtual Ref<SpriteRenderer> GetGraphicObject() const = 0;
};

// The step follows from the number of points, so this one class serves both layouts.
class BeltConfiguration final : public Component, public IBeltConfiguration {
 public:
  // From the first point to the last.
  static constexpr float beltWidth = 7.44f;
  static constexpr float kGraphicScale = 0.85f;

  struct Parts {
    BeltConfigType configType;
    Refs<Node> points;
    Ref<SpriteRenderer> graphic;
    // Sweeps along the belt during a switch, between these local positions.
    Ref<Node> construction;
    Vec3 birthPoint;
    Vec3 deathPoint;
  };
  explicit BeltConfiguration(Parts parts);

  BeltConfigType GetConfigType() const override { return _parts.configType; }
  const Refs<Node>& Points() const override { return _parts.points; }
  void Birth(Action onFinished) override;
  void SwitchIn(Action onFinished) override;
  void SwitchOut(Action onFinished) override;
  void Death(Action onFinished) override;
  void Initial() override;
  void Disable() override;
  float GetStepSize() const override;
  void AlignBeltSlotPoints(const Refs<BeltSlot>& slots) override;
  Ref<SpriteRenderer> GetGraphicObject() const override { return _parts.graphic; }

 private:
  // Ends whatever the picture was doing, including a pending deactivation.
  void Settle();
  void Sweep(Vec3 from, Vec3 to, Action onFinished);

  Parts _parts;
  Vec3 _restingPosition;
  Tween _deactivation;
};

}  // namespace game
