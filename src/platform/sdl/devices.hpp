// The desktop's speakers, clipboard, browser, haptics and clocks. Those on SDL must end before the window does.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/services.hpp"

namespace platform {

// Pulls the mixer's output. Without a sound device the audio clock runs on in silence, moved by `OnFrame`.
class AudioOutput {
 public:
  explicit AudioOutput(engine::Mixer& mixer);
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput();

  void SetPaused(bool paused) const;
  void OnFrame();

 private:
  engine::Mixer& _mixer;
  std::uint32_t _device = 0;
};

class SdlDevice final : public engine::IDevice {
 public:
  SdlDevice();
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;
  ~SdlDevice() override;

  std::string ClipboardText() const override;
  void SetClipboardText(std::string_view text) override;
  bool OpenLink(std::string_view address) override;
  void HapticPulse() override;
  void CaptureScreen(std::string_view fileName) override { _captures.emplace_back(fileName); }

  // The files that the frame just drawn is to be saved as.
  std::vector<std::string> TakeCaptures() { return std::exchange(_captures, {}); }

 private:
  void* _haptic = nullptr;
  std::vector<std::string> _captures;
};

class SystemClocks final : public engine::IClocks {
 public:
  double SecondsSinceLaunch() const override;
  std::int64_t UnixSeconds() const override;

 private:
  // Unlike the steady clock, this one also counts the time that the machine sleeps.
  static std::chrono::duration<double> SinceBoot();

  std::chrono::duration<double> _launch = SinceBoot();
};

}  // namespace platform
