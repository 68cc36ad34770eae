// The remote settings of hearts. A key that the text leaves out reads 0.
#pragma once

#include <boost/describe/class.hpp>

namespace game {

// Holds the hearts settings as plain numbers, with read-only accessors over them and a
// Boost.Describe list that lets generic code reach the fields by name.
struct HeartSystemData {
  float _cooldownSize = 0;
  int _maxHearts = 0;
  int _infinityHeartsUntilLevel = 0;
  // HeartsModel adds this to the count, so -1 takes one heart.
  int _penalty = 0;
  int _buy_hearths_with_coins = 0;
  int _enableHeartsRefillForAd = 0;
  int _heartsRefillForAdAmount = 0;
  int _heartsRefillForAdCooldownSec = 0;

  float CooldownSize() const { return _cooldownSize; }
  int MaxHearts() const { return _maxHearts; }
  int InfinityHeartsUntilLevel() const { return _infinityHeartsUntilLevel; }
  int Penalty() const { return _penalty; }
  int Buy_hearths_with_coins() const { return _buy_hearths_with_coins; }
  // Only exactly 1 enables the refill; 0, 2 or -1 read as false.
  bool EnableHeartsRefillForAd() const { return _enableHeartsRefillForAd == 1; }
  int HeartsRefillForAdAmount() const { return _heartsRefillForAdAmount; }
  int HeartsRefillForAdCooldownSec() const { return _heartsRefillForAdCooldownSec; }
};
// A new field has to be listed here too, or code that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(HeartSystemData, (),
                      (_cooldownSize, _maxHearts, _infinityHeartsUntilLevel, _penalty, _buy_hearths_with_coins,
                       _enableHeartsRefillForAd, _heartsRefillForAdAmount, _heartsRefillForAdCooldownSec))

}  // namespace game
