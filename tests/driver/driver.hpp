// The engine and its services on a virtual 60 Hz clock, with no window and no audio device.
// A call that cannot do what it is asked throws, saying what it found instead; in a test that is a failure.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/scene/input.hpp"
#include "engine/services/services.hpp"

namespace engine {
struct Bitmap;
class DrawList;
class FrameGate;
class Runtime;
}  // namespace engine

namespace platform {
class Renderer;
}

namespace driver {

using engine::Vec2;

// A new folder that is removed again, with all that is in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

// What the game has done with the device, across relaunches.
struct DeviceLog {
  std::string clipboard;
  std::vector<std::string> openedLinks;
  std::vector<std::string> captures;
  std::vector<std::string> requestedUrls;
  int hapticPulses = 0;
};

// Here and in every call, pixels count from the top left.
struct SeenButton {
  std::string name;
  std::string text;
  Vec2 centre;
  Vec2 size;
};

// Made at the first call, which needs GL, and kept for the rest of the process.
platform::Renderer& OffscreenRenderer();

// The measure of every test of the kept layer: how many channel values of `kept` differ by more than 12 from what a
// renderer that has kept nothing draws of `list`. On a screen of 270 by 480 pixels fewer than 40 may.
int ValuesApartFromAFreshRender(const engine::DrawList& list, const engine::Bitmap& kept);

class Driver {
 public:
  static constexpr float kPatience = 30;

  // Without a folder it uses a scratch one.
  explicit Driver(const std::filesystem::path& dataDir = {});
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  virtual ~Driver();

  // Starts a bare runtime. Preferences prepared before it are on disk by then.
  void Start();
  // As the player would.
  void Quit();
  // As a crash would: whatever was not flushed is lost.
  void Kill();
  bool IsRunning() const { return _runtime != nullptr; }

  // These also work while nothing runs. A reference ends with the run.
  engine::IPreferences& Preferences();
  engine::IFiles& Files();
  const engine::IAssets& Assets() const;
  engine::Mixer& AudioMixer();
  void SetScreen(int width, int height);
  void SetNotch(int topPixels, int bottomPixels = 0);
  std::int64_t Now() const;
  void SetNow(std::int64_t unixSeconds);

  void Frames(int count = 1);
  void Wait(double seconds);
  // Runs frames until the condition holds; throws when it still does not after `seconds`.
  void RunUntil(const std::function<bool()>& condition, double seconds = kPatience,
                std::source_location caller = std::source_location::current());
  // The same, but answers whether it came to hold.
  bool Within(double seconds, const std::function<bool()>& condition);
  void WaitForScene(std::string_view name, double seconds = kPatience);
  // Lets real time and the wall clock run on, with no frames: in the background, or between two runs.
  void PassTime(double seconds);
  void Leave();
  void Return();
  void Away(double seconds);

  void Press(Vec2 pixel);
  void Move(Vec2 pixel);
  void Release();
  void Cancel();
  void TapAt(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.2);
  // Waits until a tap would reach the button with that node name, or else that text, and taps it.
  void Tap(std::string_view button, double seconds = kPatience);
  SeenButton WaitForButton(std::string_view button, double seconds = kPatience);
  void Key(std::string_view name);
  void Type(std::string_view text);

  std::string Scene() const;
  std::vector<std::string> Texts() const;
  std::vector<SeenButton> Buttons() const;
  std::optional<SeenButton> FindButton(std::string_view button) const;
  bool CanTap(std::string_view button) const { return FindButton(button).has_value(); }
  // Whether some visible text contains this one.
  bool Sees(std::string_view text) const;
  void WaitForText(std::string_view text, double seconds = kPatience);
  // The scene, the buttons and the texts, for a failure message.
  std::string Describe() const;
  // From and to the engine's screen pixels, which count from the bottom left.
  Vec2 FromScreen(Vec2 screenPixel) const;
  Vec2 ToScreen(Vec2 pixel) const;
  // Draws the frame with the real renderer into a PNG.
  void Shot(const std::filesystem::path& file) const;

  // From the next frame on, builds each frame's draw list and counts those that a window would present, as one does:
  // the first, and then each that shows something new or follows a return. For the rest of the run. `Drawn` also
  // draws those with the real renderer that `Shot` uses, as a window would, so that it keeps what they showed.
  enum class Presenting { Counted, Drawn };
  void WatchFrames(Presenting presenting = Presenting::Counted);
  std::int64_t PresentedFrames() const;
  // What the last frame presented showed.
  const engine::DrawList& PresentedList() const;

  // Until this is called, frames mix no sound.
  void Listen(bool listening = true) { _heard = listening ? std::optional(std::vector<float>()) : std::nullopt; }
  // The interleaved stereo mixed since `Listen` or the last call.
  std::vector<float> TakeHeard();
  // Listens to the next seconds alone.
  std::vector<float> Hear(double seconds);

  // The exceptions caught so far, in this run and earlier ones.
  const std::vector<std::string>& Errors();
  // Forgets those that contain the text and returns how many there were.
  int TakeErrors(std::string_view text = {});

  // Takes effect at the next start.
  std::uint64_t seed = 1;
  bool networkReachable = true;
  // From this write of the game's stores on, counted over every run from 1, each one fails as on a broken disk and
  // changes nothing. 0 lets them all through.
  int failWritesFrom = 0;
  int StoreWrites() const { return _storeWrites; }
  DeviceLog device;
  // When set, it is given each frame to run: for measuring.
  std::function<void(const std::function<void()>& frame)> aroundFrame;

 protected:
  void EndRun();

 private:
  struct Host;

  Host& host();
  engine::Runtime& runtime();
  void ApplyScreen() const;
  void Touch(engine::TouchPhase phase, Vec2 pixel);
  [[noreturn]] void GiveUp(std::string_view awaited, double seconds);

  std::optional<ScratchFolder> _scratch;
  std::filesystem::path _dataDir;
  std::unique_ptr<Host> _host;
  std::unique_ptr<engine::Runtime> _runtime;
  std::unique_ptr<engine::FrameGate> _frames;
  bool _drawFrames = false;
  glm::ivec2 _size{1080, 1920};
  engine::Insets _notch;
  // Both in frames, so that they never drift.
  std::int64_t _wallClock = 0;
  std::int64_t _realTime = 0;
  std::optional<Vec2> _finger;
  std::optional<std::vector<float>> _heard;
  std::vector<std::string> _errors;
  int _storeWrites = 0;
};

}  // namespace driver
