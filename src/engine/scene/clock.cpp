/*
 * Derives unscaled and game time from counted frames, so both move only when `AdvanceClocks` runs.
 */
#include "engine/scene/clock.hpp"

#include <algorithm>

#include "engine/scene/global.hpp"
#include "engine/services/services.hpp"

namespace engine {
namespace {

struct ClockState {
  std::int64_t frames = 0;
  double scaledFrames = 0;
  float scale = 1;
  float delta = clocks::kFrameSeconds;
};
Global<ClockState> state;

}  // namespace

float clocks::Delta() { return state->delta; }
double clocks::Time() { return state->scaledFrames / kFrameRate; }
float clocks::UnscaledDelta() { return kFrameSeconds; }
double clocks::UnscaledTime() { return static_cast<double>(state->frames) / kFrameRate; }
double clocks::RealTime() { return services().clocks.SecondsSinceLaunch(); }
std::int64_t clocks::UnixSeconds() { return services().clocks.UnixSeconds(); }
std::int64_t clocks::FrameCount() { return state->frames; }
float clocks::TimeScale() { return state->scale; }
// A negative scale becomes 0, which stops game time; `Delta` follows at the next advance.
void clocks::SetTimeScale(float scale) { state->scale = std::max(scale, 0.0f); }

void detail::AdvanceClocks() {
  ++state->frames;
  // Summed frame by frame, so a new scale leaves past time alone: 60 frames at 1 and 60 at 0.5
  // make 1.5 seconds.
  state->scaledFrames += state->scale;
  state->delta = clocks::kFrameSeconds * state->scale;
}

}  // namespace engine
