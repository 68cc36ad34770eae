// The injected clocks. Only real time and the wall clock run on in the background.
#pragma once

#include <cstdint>

namespace engine::clocks {

inline constexpr int kFrameRate = 60;
inline constexpr float kFrameSeconds = 1.0f / kFrameRate;

// Game time: scaled by the time scale. Seconds since launch are doubles, so they stay exact over a long run.
float Delta();
double Time();
float UnscaledDelta();
double UnscaledTime();
double RealTime();
// The device's UTC clock.
std::int64_t UnixSeconds();
std::int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

}  // namespace engine::clocks

namespace engine::detail {
void AdvanceClocks();
}
