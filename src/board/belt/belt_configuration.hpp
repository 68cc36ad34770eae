// The belt's layouts: a row of slot points on a picture, and the animations that show, swap and hide it.
#pragma once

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

// A layout that comes and goes without any animation.
class BeltConfiguration : public Component, public IBeltConfiguration {
 public:
  // From the first point to the last.
  static constexpr float beltWidth = 7.44f;

  BeltConfigType GetConfigType() const override { return configType; }
  const Refs<Node>& Points() const override { return points; }
  void Birth(Action onFinished) override;
  void SwitchIn(Action onFinished) override;
  void SwitchOut(Action onFinished) override;
  void Death(Action onFinished) override;
  void Initial() override;
  void Disable() override;
  float GetStepSize() const override;
  void AlignBeltSlotPoints(const Refs<BeltSlot>& slots) override;
  Ref<SpriteRenderer> GetGraphicObject() const override { return graphic; }

  Refs<Node> points;
  Ref<SpriteRenderer> graphic;
  BeltConfigType configType = BeltConfigType::NORMAL;
};

class BeltConfiguration_Normal : public BeltConfiguration {
 public:
  static constexpr int kSlots = 7;
  static constexpr float kGraphicScale = 0.85f;

  void Birth(Action onFinished) override;
  void SwitchIn(Action onFinished) override;
  void SwitchOut(Action onFinished) override;
  void Death(Action onFinished) override;
  void Initial() override;
  void Disable() override;
  float GetStepSize() const override { return beltWidth / (kSlots - 1); }

  // Sweeps along the belt during a switch, between these local positions.
  Ref<Node> construction;
  Vec3 birthPoint = kZero;
  Vec3 deathPoint = kZero;

 private:
  static constexpr float duration = 0.4f;
  static constexpr float stayduration = 0.42f;

  void OnCreate() override;
  // Ends whatever the picture was doing, including a pending deactivation.
  void Settle();
  void Sweep(Vec3 from, Vec3 to, Action onFinished);

  Vec3 _restingPosition = kZero;
  Tween _deactivation;
};

class BeltConfiguration_Extended final : public BeltConfiguration_Normal {
 public:
  static constexpr int kSlots = 8;

  float GetStepSize() const override { return beltWidth / (kSlots - 1); }
};

}  // namespace game
