#include "platform/sdl/desktop.hpp"

#include <SDL.h>
#include <chrono>
#include <random>
#include <thread>

#include "engine/render/frame_gate.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/sound/mixer.hpp"
#include "platform/heap.hpp"
#include "platform/net/curl_http.hpp"
#include "platform/sdl/devices.hpp"
#include "platform/sdl/input_translator.hpp"
#include "platform/sdl/window.hpp"
#include "platform/storage/folders.hpp"
#include "platform/view.hpp"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrameTime =
    std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / engine::clocks::kFrameRate;
// A frame may run this early, so that a 60 Hz display's jitter never shows as a skipped and a doubled frame.
constexpr auto kSlack = kFrameTime / 4;
// After a longer stall the game picks up where it was rather than racing to catch up.
constexpr int kMostFramesPerDraw = 6;
// How soon a signal is noticed in the background, should it not interrupt the wait.
constexpr int kIdleMilliseconds = 500;

class Desktop {
 public:
  explicit Desktop(const Options& options) : _data(options.dataDir), _window(Window::Kind::Desktop, options.size) {
    _window.SetIcon(engine::Bitmap::FromPng(_assets.Read("art/app/icon.png")));
  }

  void Run(const std::function<void()>& launch) {
    FitView();
    TrimHeapBetweenScenes();
    launch();
    _nextFrame = Clock::now();
    while (!_quitting) {
      SDL_Event event;
      if (_runtime.IsAway() && SDL_WaitEventTimeout(&event, kIdleMilliseconds) != 0) Handle(event);
      if (!_runtime.IsAway()) std::this_thread::sleep_until(_nextFrame - kSlack);
      while (SDL_PollEvent(&event) != 0) Handle(event);
      if (_runtime.IsAway() || _quitting) continue;
      RunDueFrames();
      // A picture like the last one is left on the screen, and the loop sleeps till the next frame.
      if (_frames.Pass()) Present();
      SaveCaptures();
    }
    _audio.SetPaused(true);
    _runtime.Quit();
  }

 private:
  void Handle(const SDL_Event& event) {
    // Also what SDL makes of SIGINT and SIGTERM.
    if (event.type == SDL_QUIT) _quitting = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindow(event.window);
    if (!_runtime.IsAway() || event.type == SDL_KEYUP) _input.Translate(event, _view, _window.PointSize());
  }

  void HandleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitView();
    if (event.event == SDL_WINDOWEVENT_EXPOSED) {
      // In the background no frame runs, so the picture is put back at once.
      if (_runtime.IsAway()) Present();
      _frames.Redraw();
    }
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST && !_runtime.IsAway()) {
      _audio.SetPaused(true);
      _input.ForgetTouches();
      _runtime.Leave();
    }
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED && _runtime.IsAway()) {
      _runtime.Return();
      _frames.Redraw();
      _audio.SetPaused(false);
      _nextFrame = Clock::now();
    }
  }

  // The side bars and the viewport may move while the draw list stays as it was.
  void FitView() {
    _frames.Redraw();
    _view = View(_window.PixelSize());
    engine::screen::Set(_view.size(), {{0, 0}, _view.size()});
  }

  void RunDueFrames() {
    const auto now = Clock::now();
    _nextFrame = std::max(_nextFrame, now - kFrameTime * (kMostFramesPerDraw - 1));
    for (; _nextFrame - kSlack <= now; _nextFrame += kFrameTime) {
      _runtime.Frame();
      _audio.OnFrame();
    }
  }

  void Present() {
    _renderer.Draw(_frames.shown(), _view.viewport());
    _window.Present();
    // A view that came to rest on a picture drawn as it moved is shown whole on the next frame, though nothing changed.
    if (_renderer.OwesStillFrame()) _frames.Redraw();
  }

  void SaveCaptures() {
    for (const std::string& file : _device.TakeCaptures()) {
      if (!_data.Write(file, _renderer.Capture(_frames.shown()).ToPng())) engine::ReportError("Cannot write " + file);
    }
  }

  // In order of need: what can refuse to start comes before the window opens, and the runtime ends first.
  AssetFolder _assets;
  DataFolder _data;
  CurlHttp _http;
  SystemClocks _clocks;
  engine::Mixer _mixer{_assets};
  engine::IPreferences& _preferences = _data.Preferences();
  Window _window;
  Renderer _renderer;
  SdlDevice _device;
  AudioOutput _audio{_mixer};
  engine::FrameGate _frames;
  engine::Services _services{_preferences, _http, _data, _assets, _device, _clocks, _mixer, Facts()};
  engine::Runtime _runtime{_services, std::random_device()()};

  View _view{_window.PixelSize()};
  InputTranslator _input;
  Clock::time_point _nextFrame;
  bool _quitting = false;
};

}  // namespace

void RunOnDesktop(const Options& options, const std::function<void()>& launch) {
  std::make_unique<Desktop>(options)->Run(launch);
}

}  // namespace platform
