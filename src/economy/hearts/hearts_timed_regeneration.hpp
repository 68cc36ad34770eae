// Gives one heart back each period, whether the game is running or not.
#pragma once

#include "core/time/timer.hpp"

namespace game {

class Data;
class HeartsModel;
struct HeartSystemData;

struct Regenerated {
  int hearts = 0;
  // Seconds that the next heart still needs.
  float cooldown = 0;
};

// What that many seconds bring when the next heart was `cooldown` away, which counts as one period at most.
Regenerated Regenerate(std::int64_t seconds, float cooldown, float period);

// The saved cooldown and the play session's end time are always written together. Any save thus holds a point from
// which regeneration can resume, and no stretch of time is credited twice.
class HeartsTimedRegeneration final : public Object {
 public:
  static constexpr int DefaultHeartsGain = 1;

  HeartsTimedRegeneration(HeartsModel& model, const HeartSystemData& settings, Data& data);

  const Timer& TheTimer() const { return _theTimer; }

  // Credits the time for which the game was closed.
  void Launch();
  void Leave();
  // Does nothing unless the game had been left.
  void CreditAbsence();

 private:
  std::int64_t SecondsAway() const;
  void Credit(std::int64_t seconds, float cooldown);
  void RunWhileNotFull();
  void Record();

  HeartsModel& _heartsModel;
  Data& _data;
  int _maxHearts;
  float _period;
  Timer _theTimer;
  bool _away = false;
};

}  // namespace game
