// The two saved perk counters. They only grow.
#pragma once

#include "core/data/saveable_data.hpp"
#include "core/prelude.hpp"

namespace game {

class IPerksData {
 public:
  virtual ~IPerksData() = default;

  // Gamble cards picked or peeked at.
  virtual int QuestionmarkPerksUsagesCount() const = 0;
  virtual int VipPerkUsed() const = 0;
};

class PerksData final : public Object, public IPerksData, public SavedPart<PerksData> {
 public:
  int QuestionmarkPerksUsagesCount() const override { return questionmarkPerksUsagesCount; }
  int VipPerkUsed() const override { return vipPerkUsed; }

  int questionmarkPerksUsagesCount = 0;
  int vipPerkUsed = 0;
};

}  // namespace game
