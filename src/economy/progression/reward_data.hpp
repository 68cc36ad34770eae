// One segment of the progression bar.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace game {

BOOST_DEFINE_ENUM_CLASS(ProgressionRewardType, Key, Backpack, Chest)

struct RewardData {
  int Max = 0;
  int Current = 0;
  // `Current` before the last step.
  int Previous = 0;
  ProgressionRewardType Type = ProgressionRewardType::Key;

  bool IsFull() const { return Current >= Max; }
  // A saved one may not be.
  bool IsSound() const {
    return Max > 0 && Current >= 0 && Current <= Max && Type >= ProgressionRewardType::Key &&
           Type <= ProgressionRewardType::Chest;
  }
  bool operator==(const RewardData&) const = default;
};
BOOST_DESCRIBE_STRUCT(RewardData, (), (Max, Current, Previous, Type))

}  // namespace game
