/*
 * Turns elapsed time into hearts, by a timer while the game runs and by arithmetic for the time
 * away. Launch() and CreditAbsence() measure the seconds since the recorded end time and pass them
 * to Credit(), which resets the timer and adds the hearts. Changes of the count come back to
 * RunWhileNotFull(), which stops the timer at the maximum and starts it below.
 */
#include "economy/hearts/hearts_timed_regeneration.hpp"

#include <cmath>

#include "core/data/data.hpp"
#include "economy/hearts/hearts_data.hpp"
#include "economy/hearts/hearts_model.hpp"
#include "economy/wallet/saturate.hpp"
#include "monetisation/analytics/play_session_model.hpp"

namespace game {
namespace {
constexpr int kStepSeconds = 1;
}

Regenerated Regenerate(std::int64_t seconds, float cooldown, float period) {
  const double first = cooldown > 0 ? std::min(cooldown, period) : period;
  // With a period of 60 and 30 still needed, 100 seconds pay one heart after 30 and another after
  // 60 more, leaving 10 over: 2 hearts and a cooldown of 50. After only 10 seconds it is 0 hearts
  // and 20.
  const double beyond = static_cast<double>(seconds) - first;
  if (beyond < 0) return {0, static_cast<float>(-beyond)};
  return {Saturate(1 + static_cast<std::int64_t>(beyond / period)),
          static_cast<float>(period - std::fmod(beyond, period))};
}

// The period is at least one second, which keeps Regenerate() from dividing by zero.
HeartsTimedRegeneration::HeartsTimedRegeneration(HeartsModel& model, const HeartSystemData& settings, Data& data)
    : _heartsModel(model),
      _data(data),
      _maxHearts(settings.MaxHearts()),
      _period(std::max<float>(settings.CooldownSize(), kStepSeconds)),
      _theTimer(kStepSeconds, _period, 0, true) {
  _theTimer.OnTick.Add(this, &HeartsTimedRegeneration::Record);
  _theTimer.OnElapsed.Add(this, [this] { _heartsModel.AddHearts(DefaultHeartsGain, ResourceFlow::HEART_RECHARGED); });
}

void HeartsTimedRegeneration::Launch() {
  // Both are read before anything here can call Record(), which overwrites them.
  const std::int64_t seconds = SecondsAway();
  const float cooldown = _data.Hearts().Cooldown;
  _heartsModel.OnHeartsValueChanged.Add(this, [this](int, int) { RunWhileNotFull(); });
  if (_heartsModel.GetState() == HeartsState::FULL) return;

  if (static_cast<double>(seconds) >= _maxHearts * std::trunc(double{_period})) {
    _heartsModel.AddHeartsToMax();
  } else {
    Credit(seconds, cooldown);
  }
}

void HeartsTimedRegeneration::Leave() {
  // A repeated call must not move the recorded time, or the seconds since the first would be lost.
  if (std::exchange(_away, true)) return;
  _theTimer.Pause();
  Record();
}

void HeartsTimedRegeneration::CreditAbsence() {
  if (!std::exchange(_away, false) || !_theTimer.IsRunning()) return;
  Credit(SecondsAway(), _theTimer.GetRemainingTime());
}

// Nothing when the device's clock has been put back.
std::int64_t HeartsTimedRegeneration::SecondsAway() const {
  const std::int64_t now = Timer::CurrentTime();
  return now - std::min(now, std::max<std::int64_t>(_data.PlaySessionData().Session_EndTime, 0));
}

// Starting afresh drops the timer's step under way, whose second is part of the absence.
void HeartsTimedRegeneration::Credit(std::int64_t seconds, float cooldown) {
  const Regenerated gained = Regenerate(seconds, cooldown, _period);
  _theTimer.Start();
  // Passed as a difference from the full period: 50 left of 60 is -10.
  _theTimer.UpdateRemainingTime(gained.cooldown - _period);
  // Added once the timer is set, so that reaching the maximum can stop it.
  _heartsModel.AddHearts(gained.hearts, ResourceFlow::HEART_RECHARGED);
  Record();
}

void HeartsTimedRegeneration::RunWhileNotFull() {
  if (_heartsModel.GetState() == HeartsState::FULL) {
    _theTimer.Stop();
  } else if (!_theTimer.IsRunning()) {
    _theTimer.Start();
  }
  Record();
}

void HeartsTimedRegeneration::Record() {
  // A stopped timer stores 0, which Regenerate() reads as a whole period.
  _data.HeartsEditable().Cooldown = _theTimer.IsRunning() ? std::max(_theTimer.GetRemainingTime(), 0.0f) : 0;
  _data.PlaySessionData().Session_EndTime = Timer::CurrentTime();
}

}  // namespace game
