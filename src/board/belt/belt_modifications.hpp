// What changes the belt on top of its layout: the blocker that takes the last slot away.
#pragma once

#include "core/prelude.hpp"

namespace game {

class BeltConfigurations;
class IBeltConfiguration;

enum class BeltModificationType { BLOCKER };

class IBeltModification {
 public:
  virtual ~IBeltModification() = default;
  virtual BeltModificationType GetModType() const = 0;
  virtual void Birth() = 0;
  virtual void Death() = 0;
  virtual void ApplyOnConfiguration(const IBeltConfiguration& layout) = 0;
};

class IModifyBeltSlots {
 public:
  virtual ~IModifyBeltSlots() = default;
  // The signed change of the number of slots.
  virtual int GetModificationAmount() const = 0;
};

class IBeltModifications {
 public:
  virtual ~IBeltModifications() = default;
  virtual Refs<IModifyBeltSlots> GetBeltSlotsModifiers() const = 0;
};

class BeltModification : public Component, public IBeltModification {
 public:
  explicit BeltModification(BeltModificationType type) : modType(type) {}
  BeltModificationType GetModType() const final { return modType; }

 private:
  BeltModificationType modType;
};

class BeltModification_SlotBlocker final : public BeltModification, public IModifyBeltSlots {
 public:
  struct Parts {
    Ref<SpriteRenderer> graphic;
    // Local positions of the picture: over the slot, and where it comes from and goes to.
    Vec3 birthPoint;
    Vec3 deathPoint;
  };
  explicit BeltModification_SlotBlocker(const Parts& parts)
      : BeltModification(BeltModificationType::BLOCKER), _parts(parts) {}

  void Birth() override;
  void Death() override;
  void ApplyOnConfiguration(const IBeltConfiguration& layout) override;
  int GetModificationAmount() const override { return -1; }

 private:
  void Slide(Vec3 from, Vec3 to, float alpha);

  Parts _parts;
  Tween _hiding;
};

class BeltModifications final : public Component, public IBeltModifications {
 public:
  void AddModification(BeltModificationType type);
  void RemoveModification(BeltModificationType type);
  Refs<IModifyBeltSlots> GetBeltSlotsModifiers() const override;
  void OnConfigurationTransition(const IBeltConfiguration& layout);

  Ref<BeltConfigurations> configurations;
  Refs<IBeltModification> _modificationsList;

 private:
  void OnUpdate() override;

  Refs<IBeltModification> _active;
};

}  // namespace game
