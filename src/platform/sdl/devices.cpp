/*
 * Connects the engine's sound, clipboard, links, haptics and clocks to SDL and the system. SDL
 * pulls sound from the mixer through a callback on its own thread, while `OnFrame` is called from
 * the game loop and takes over moving the mixer on when there is no device. A device id of 0 and a
 * null haptic pointer stand for missing hardware, and the methods then do without it.
 */
#include "platform/sdl/devices.hpp"

#include <SDL.h>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include "engine/scene/clock.hpp"
#include "engine/scene/errors.hpp"
#include "engine/services/links.hpp"
#include "engine/sound/mixer.hpp"
#include "platform/application.hpp"

namespace platform {
namespace {

constexpr int kBufferFrames = 512;
constexpr float kPulseStrength = 0.5f;
constexpr int kPulseMilliseconds = 20;

// SDL gives the size in bytes, while the mixer takes a count of floats: 4096 bytes are 1024
// floats.
void FillBuffer(void* mixer, Uint8* bytes, int size) {
  static_cast<engine::Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

// The sound libraries fill the terminal with their own complaints while they look for a card that is not there.
std::uint32_t OpenQuietly(const SDL_AudioSpec& wanted) {
  // A spare copy of the error stream, from which it is restored below.
  const int terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  const bool ready = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Allowing no changes makes SDL convert to what the hardware wants, so the callback can rely on
  // the requested format.
  const std::uint32_t device = ready ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
  dup2(terminal, STDERR_FILENO);
  close(nowhere);
  close(terminal);
  return device;
}

}  // namespace

AudioOutput::AudioOutput(engine::Mixer& mixer) : _mixer(mixer) {
  const SDL_AudioSpec wanted{.freq = engine::kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = engine::kChannels,
                             .samples = kBufferFrames,
                             .callback = FillBuffer,
                             .userdata = &mixer};
  _device = OpenQuietly(wanted);
  if (_device == 0) engine::WriteErrorLine("tilebelt: there is no sound device, so the game is silent");
  // SDL opens a device paused, so it has to be started.
  SetPaused(false);
}

AudioOutput::~AudioOutput() {
  if (_device != 0) SDL_CloseAudioDevice(_device);
}

void AudioOutput::SetPaused(bool paused) const {
  if (_device != 0) SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

void AudioOutput::OnFrame() {
  // An open device that reports itself stopped is lost. Setting the id to 0 lets the check below
  // skip the mixer on in this same frame.
  if (_device != 0 && SDL_GetAudioDeviceStatus(_device) == SDL_AUDIO_STOPPED) {
    SDL_CloseAudioDevice(std::exchange(_device, 0));  // Unplugged.
  }
  // One frame's worth of samples: 48,000 a second at 60 frames would be 800.
  if (_device == 0) _mixer.Skip(engine::kSampleRate / engine::clocks::kFrameRate);
}

SdlDevice::SdlDevice() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return;
  SDL_Haptic* haptic = SDL_HapticOpen(0);
  // Kept only if it can rumble; otherwise the pointer stays null and `HapticPulse` does nothing.
  if (haptic && SDL_HapticRumbleInit(haptic) == 0) _haptic = haptic;
}

SdlDevice::~SdlDevice() { SDL_QuitSubSystem(SDL_INIT_HAPTIC); }

std::string SdlDevice::ClipboardText() const {
  // SDL hands over text that the caller must free, which happens here once it has been copied into
  // the result.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SdlDevice::SetClipboardText(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

bool SdlDevice::OpenLink(std::string_view address) {
  // The address is checked first, so a refused one does not reach the system.
  return engine::IsOpenableLink(address) && SDL_OpenURL(engine::WithLowerCaseScheme(address).c_str()) == 0;
}

void SdlDevice::HapticPulse() {
  if (_haptic) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(_haptic), kPulseStrength, kPulseMilliseconds);
}

std::chrono::duration<double> SystemClocks::SinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

double SystemClocks::SecondsSinceLaunch() const { return (SinceBoot() - _launch).count(); }

std::int64_t SystemClocks::UnixSeconds() const { return std::time(nullptr); }

}  // namespace platform
