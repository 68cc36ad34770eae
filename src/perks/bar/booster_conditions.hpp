// The guards of the booster and backpack buttons.
#pragma once

#include "ui/buttons/condition.hpp"

namespace game {

class Booster_label;
class Btn_Tooltip_Call;

class Condition_NoBoosterInAction final : public BaseCondition {
 public:
  bool IsValid() override;
};

class Condition_Backpack final : public BaseCondition {
 public:
  bool IsValid() override;
};

// Refuses a booster that has nothing to act on or cannot be paid for, and says so or opens the shop.
class Condition_Booster_EnoughMoney final : public BaseCondition {
 public:
  struct Parts {
    Ref<Booster_label> booster;
    // Too few coins, nothing to act on, and no charges while buying is off. Each may be missing.
    Ref<Btn_Tooltip_Call> tip1;
    Ref<Btn_Tooltip_Call> tip2;
    Ref<Btn_Tooltip_Call> tip3;
  };
  explicit Condition_Booster_EnoughMoney(const Parts& parts) : _parts(parts) {}

  bool IsValid() override;

 private:
  Parts _parts;
};

class Condition_Booster_EnoughMoney_inapp final : public BaseCondition {
 public:
  bool IsValid() override { return true; }
};

}  // namespace game
