/*
 * Runs the game inside the calling process, on time that moves only when the driver says so.
 * Waits, touches and keys all end in `Frames`, which for each frame moves both clocks, runs the
 * runtime and then serves whoever watches the pictures or listens. `Host` gives the runtime its
 * services and notes what the game asks of the device. It is made on first need, even before
 * `Start`, so that preferences can be prepared; `EndRun` drops it after the runtime, which uses
 * those services to its end.
 */
#include "driver/driver.hpp"

#include <cstdlib>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <map>

#include "engine/render/draw_list.hpp"
#include "engine/render/frame_gate.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/services/links.hpp"
#include "engine/sound/mixer.hpp"
#include "engine/widgets/widgets.hpp"
#include "platform/application.hpp"
#include "platform/heap.hpp"
#include "platform/net/curl_http.hpp"
#include "platform/sdl/window.hpp"
#include "platform/storage/folders.hpp"
#include "platform/view.hpp"

namespace driver {
namespace fs = std::filesystem;
using engine::TouchPhase;
using engine::clocks::kFrameRate;
namespace {

// Noon on 2 March 2026, UTC.
constexpr std::int64_t kDefaultNow = 1772452800;
// An integer division, so sound and frames keep in step only while the sample rate is a multiple
// of the frame rate.
constexpr int kSamplesPerFrame = engine::kSampleRate / kFrameRate;

// Rounds to the nearest frame: 1.0 / kFrameRate gives exactly one, and anything under half a frame
// gives none.
std::int64_t ToFrames(double seconds) { return std::llround(seconds * kFrameRate); }

const platform::AssetFolder& ShippedAssets() {
  static const platform::AssetFolder assets;
  return assets;
}

// Lays the picture into an image of the window's size. The new pixels start as zeros and get full
// alpha, so whatever the picture does not cover is opaque black.
engine::Bitmap WithBars(const engine::Bitmap& picture, const platform::View& view) {
  constexpr std::ptrdiff_t kPixel = 4;
  engine::Bitmap whole{.width = view.window().x, .height = view.window().y};
  whole.pixels.resize(kPixel * whole.width * whole.height);
  for (std::size_t alpha = kPixel - 1; alpha < whole.pixels.size(); alpha += kPixel) whole.pixels[alpha] = 255;
  // The screen's y grows upwards while rows of a bitmap go down, so the row to start at belongs to
  // the screen's top left corner, {0, height}.
  const glm::ivec2 corner = view.ToWindow({0, picture.height});
  for (int row = 0; row < picture.height; ++row) {
    std::copy_n(picture.pixels.begin() + kPixel * row * picture.width, kPixel * picture.width,
                whole.pixels.begin() + kPixel * ((corner.y + row) * whole.width + corner.x));
  }
  return whole;
}

}  // namespace

// `mkdtemp` writes the name that it chose over the X's, so it needs a string of its own to change,
// and `name` is the real path only afterwards.
ScratchFolder::ScratchFolder() {
  std::string name = (fs::temp_directory_path() / "tilebelt-XXXXXX").string();
  if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a scratch folder at " + name);
  _path = name;
}

ScratchFolder::~ScratchFolder() {
  // A destructor must not throw, so a folder that cannot be removed is left behind.
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

// One window and one renderer for the whole process, made on the first call and shared by all
// drivers.
platform::Renderer& OffscreenRenderer() {
  struct Graphics {
    platform::Window window{platform::Window::Kind::Offscreen};
    platform::Renderer renderer;
  };
  // Never ended: the graphics library may already have shut down when statics are destroyed.
  static auto* const graphics = new Graphics;
  return graphics->renderer;
}

// Counts single colour values, not pixels, so one pixel can count up to four times. A difference
// of 12 still passes as equal. `kept` needs at least as many values as the fresh picture, since it
// is indexed by that one's length.
int ValuesApartFromAFreshRender(const engine::DrawList& list, const engine::Bitmap& kept) {
  constexpr int kClearlyApart = 12;
  platform::Renderer fresh;
  const engine::Bitmap whole = fresh.Capture(list);
  int apart = 0;
  for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
    apart += std::abs(whole.pixels[i] - kept.pixels[i]) > kClearlyApart ? 1 : 0;
  }
  return apart;
}

// A store of the game's that counts its writes and fails those that the driver says.
class CountedStore final : public engine::IPreferences {
 public:
  // `failFrom` is held by reference, so a driver can make the disk fail, or work again, in the
  // middle of a run.
  CountedStore(engine::IPreferences& store, const int& failFrom, int& writes)
      : _store(store), _failFrom(failFrom), _writes(writes) {}

  bool Has(std::string_view key) const override { return _store.Has(key); }
  int GetInt(std::string_view key, int fallback) const override { return _store.GetInt(key, fallback); }
  float GetFloat(std::string_view key, float fallback) const override { return _store.GetFloat(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return _store.GetString(key, fallback);
  }
  void SetInt(std::string_view key, int value) override { _store.SetInt(key, value); }
  void SetFloat(std::string_view key, float value) override { _store.SetFloat(key, value); }
  void SetString(std::string_view key, std::string_view value) override { _store.SetString(key, value); }
  void Remove(std::string_view key) override { _store.Remove(key); }
  void RemoveAll() override { _store.RemoveAll(); }
  std::vector<std::string> Keys() const override { return _store.Keys(); }
  std::vector<std::string> TakeProblems() override { return _store.TakeProblems(); }
  bool WasRebuilt() const override { return _store.WasRebuilt(); }
  void ReportUnreadable(std::string_view key, std::string_view problem) override {
    _store.ReportUnreadable(key, problem);
  }
  std::vector<std::string> LostKeys() const override { return _store.LostKeys(); }
  std::optional<std::string> RenewCopy() override { return _store.RenewCopy(); }
  std::optional<std::string> Flush() override {
    // Counts first, failed writes included. With `failFrom` at 3 the first two flushes go through
    // and the third and all later ones fail; at 0 none fails. The setters still reach the store,
    // so a failed flush leaves the new values readable.
    if (++_writes >= _failFrom && _failFrom > 0) return "the disk refused to write";
    return _store.Flush();
  }

 private:
  engine::IPreferences& _store;
  const int& _failFrom;
  int& _writes;
};

// The data folder as the game sees it: its stores are counted.
class CountedFolder final : public engine::IFiles {
 public:
  CountedFolder(platform::DataFolder& folder, const int& failFrom, int& writes)
      : _folder(folder), _failFrom(failFrom), _writes(writes) {}

  std::filesystem::path Folder() const override { return _folder.Folder(); }
  std::optional<std::string> Read(std::string_view path) const override { return _folder.Read(path); }
  std::optional<std::uintmax_t> Size(std::string_view path) const override { return _folder.Size(path); }
  bool Write(std::string_view path, std::string_view bytes) override { return _folder.Write(path, bytes); }
  bool Append(std::string_view path, std::string_view bytes) override { return _folder.Append(path, bytes); }
  bool Rename(std::string_view from, std::string_view to) override { return _folder.Rename(from, to); }
  // A path gets the same store each time, held by pointer so that references handed out stay
  // valid. All stores share one count, so the write that fails may belong to any of them.
  engine::IPreferences& OpenStore(std::string_view path) override {
    auto& store = _stores[std::string(path)];
    if (!store) store = std::make_unique<CountedStore>(_folder.OpenStore(path), _failFrom, _writes);
    return *store;
  }

 private:
  platform::DataFolder& _folder;
  const int& _failFrom;
  int& _writes;
  std::map<std::string, std::unique_ptr<CountedStore>> _stores;
};

// The services of one run. Storage and HTTP are the real ones.
struct Driver::Host final : platform::CurlHttp, engine::IDevice, engine::IClocks {
  explicit Host(Driver& owner) : driver(owner), data(owner._dataDir) {}

  bool IsNetworkReachable() const override { return driver.networkReachable; }
  void Get(const engine::HttpRequest& request, engine::Owner owner,
           std::function<void(const engine::HttpResponse&)> answer) override {
    // Noted before it is sent, so requests that fail are listed as well.
    driver.device.requestedUrls.push_back(request.url);
    CurlHttp::Get(request, owner, std::move(answer));
  }

  std::string ClipboardText() const override { return driver.device.clipboard; }
  void SetClipboardText(std::string_view text) override { driver.device.clipboard = text; }
  bool OpenLink(std::string_view address) override {
    // A refused address is not noted as opened.
    if (!engine::IsOpenableLink(address)) return false;
    driver.device.openedLinks.emplace_back(address);
    return true;
  }
  void HapticPulse() override { ++driver.device.hapticPulses; }
  void CaptureScreen(std::string_view fileName) override { driver.device.captures.emplace_back(fileName); }

  // Both clocks come from the driver's frame counts, never from the machine, so a run does not
  // depend on how fast it is executed.
  double SecondsSinceLaunch() const override { return static_cast<double>(driver._realTime) / kFrameRate; }
  std::int64_t UnixSeconds() const override { return driver.Now(); }

  Driver& driver;
  // The order of these members matters, as they are initialised from top to bottom: `countedData`
  // refers to `data`, `mixer` takes `assets`, and `services` takes all of them.
  platform::DataFolder data;
  CountedFolder countedData{data, driver.failWritesFrom, driver._storeWrites};
  platform::AssetFolder assets = ShippedAssets();
  engine::Mixer mixer{assets};
  engine::Services services{
      countedData.OpenStore("preferences.db"), *this, countedData, assets, *this, *this, mixer, platform::Facts()};
};

// Without a folder the driver makes a scratch one and removes it at its own end. `_scratch` is
// filled while `_dataDir` is initialised, so it has to be declared before it.
Driver::Driver(const fs::path& dataDir) : _dataDir(dataDir.empty() ? _scratch.emplace().path() : dataDir) {
  SetNow(kDefaultNow);
}

// Ends an open run without telling the game to quit.
Driver::~Driver() { EndRun(); }

Driver::Host& Driver::host() {
  if (!_host) _host = std::make_unique<Host>(*this);
  return *_host;
}

engine::Runtime& Driver::runtime() {
  if (!_runtime) throw std::logic_error("Nothing is running");
  return *_runtime;
}

// The time since launch begins again at zero, while the wall clock goes on from where the last run
// left it, so the game finds later runs at a later date.
void Driver::Start() {
  if (_runtime) throw std::logic_error("A run is already under way");
  // What a test wrote before the run. On a full disk the game's own saves try again, and say why they fail.
  static_cast<void>(Preferences().Flush());
  _realTime = 0;
  _runtime = std::make_unique<engine::Runtime>(host().services, seed);
  platform::TrimHeapBetweenScenes();
  // A size or notch set before the run had no runtime to go to and takes effect here.
  ApplyScreen();
}

void Driver::Quit() {
  runtime().Quit();
  EndRun();
}

void Driver::Kill() {
  // The runtime's end runs hooks that a crash would not, so the folder is put back as it was.
  const ScratchFolder before;
  // Takes what is on the disk now; values that were set but not flushed are not in it and are
  // lost.
  fs::copy(_dataDir, before.path(), fs::copy_options::recursive);
  EndRun();
  // Has to go first: `copy` fails on a file that exists already, and files made by the closing
  // hooks would survive.
  fs::remove_all(_dataDir);
  fs::copy(before.path(), _dataDir, fs::copy_options::recursive);
}

// Works with no run open as well, since the resets then do nothing. The errors are collected twice
// because tearing down the runtime can add some. The runtime goes before the host, whose services
// it refers to.
void Driver::EndRun() {
  Errors();
  _frames.reset();
  _runtime.reset();
  Errors();
  _host.reset();
  _finger.reset();
}

// The store beneath the counting one, so a test's own flushes are neither counted nor made to
// fail.
engine::IPreferences& Driver::Preferences() { return host().data.Preferences(); }

engine::IFiles& Driver::Files() { return host().data; }

const engine::IAssets& Driver::Assets() const { return ShippedAssets(); }

engine::Mixer& Driver::AudioMixer() { return host().mixer; }

void Driver::SetScreen(int width, int height) {
  _size = {width, height};
  ApplyScreen();
}

void Driver::SetNotch(int topPixels, int bottomPixels) {
  _notch = {.bottom = static_cast<float>(bottomPixels), .top = static_cast<float>(topPixels)};
  ApplyScreen();
}

void Driver::ApplyScreen() const {
  // The game gets the size of the view, without the bars around it, and the notch is taken off
  // that.
  const Vec2 size = platform::View(_size).size();
  if (_runtime) engine::screen::Set(size, _notch.Shrink({{0, 0}, size}));
}

// The wall clock counts frames, and the division drops a begun second: 1.5 seconds after
// `SetNow(100)` this is 101.
std::int64_t Driver::Now() const { return _wallClock / kFrameRate; }

void Driver::SetNow(std::int64_t unixSeconds) { _wallClock = unixSeconds * kFrameRate; }

void Driver::Frames(int count) {
  if (runtime().IsAway()) throw std::logic_error("No frames run in the background");
  for (int i = 0; i < count; ++i) {
    // Virtual time would otherwise outrun a real server.
    _host->WaitForActivity();
    // Time passes before the frame, so the game already sees the new time in it.
    PassTime(1.0 / kFrameRate);
    // `aroundFrame` is handed the frame as a function and has to call it, or time passes without
    // the game moving.
    aroundFrame ? aroundFrame([this] { _runtime->Frame(); }) : _runtime->Frame();
    // Draws only the frames that the gate lets pass. When the renderer still owes a picture, the
    // gate is told to redraw.
    if (_frames && _frames->Pass() && _drawFrames) {
      platform::Renderer& renderer = OffscreenRenderer();
      renderer.DrawOffscreen(_frames->shown());
      if (renderer.OwesStillFrame()) _frames->Redraw();
    }
    if (_heard) {
      constexpr std::size_t kFloats = std::size_t{kSamplesPerFrame} * engine::kChannels;
      // Appends one frame's room and lets the mixer fill just that, so earlier sound stays in
      // front.
      _heard->resize(_heard->size() + kFloats);
      _host->mixer.Render(std::span(*_heard).last(kFloats));
    } else {
      // The mixer moves on even when nobody listens; otherwise sounds would stand still while the
      // game runs.
      _host->mixer.Skip(kSamplesPerFrame);
    }
  }
}

void Driver::Wait(double seconds) { Frames(static_cast<int>(ToFrames(seconds))); }

// Asks before the first frame and again after the last: a limit of two frames asks three times,
// and a limit of zero asks once and runs nothing. The condition therefore sees every frame in
// between, and it may hold checks of its own.
bool Driver::Within(double seconds, const std::function<bool()>& condition) {
  for (std::int64_t left = ToFrames(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Frames();
  }
  return true;
}

void Driver::RunUntil(const std::function<bool()>& condition, double seconds, std::source_location caller) {
  if (!Within(seconds, condition))
    GiveUp(fmt::format("the condition at {}:{}", caller.file_name(), caller.line()), seconds);
}

void Driver::WaitForScene(std::string_view name, double seconds) {
  if (!Within(seconds, [&] { return Scene() == name; })) GiveUp(fmt::format("the scene \"{}\"", name), seconds);
}

void Driver::WaitForText(std::string_view text, double seconds) {
  if (!Within(seconds, [&] { return Sees(text); })) GiveUp(fmt::format("the text \"{}\"", text), seconds);
}

SeenButton Driver::WaitForButton(std::string_view button, double seconds) {
  std::optional<SeenButton> seen;
  // A button that is still sliding in would be gone from under the finger.
  constexpr float kSettledPixels = 4;
  // Compares the button's place in two looks one frame apart. A button that vanishes in between
  // empties `seen`, and the comparison starts over.
  const auto settled = [&] {
    const auto before = std::exchange(seen, FindButton(button));
    return before && seen && glm::distance(before->centre, seen->centre) < kSettledPixels;
  };
  // The first look has nothing to compare with, so one frame is added to the limit; even with 0
  // seconds a button that stands still is found.
  if (!Within(seconds + 1.0 / kFrameRate, settled) || !seen) GiveUp(fmt::format("the button \"{}\"", button), seconds);
  return *seen;
}

void Driver::GiveUp(std::string_view awaited, double seconds) {
  throw std::runtime_error(fmt::format("Waited {} s in vain for {}.\n{}", seconds, awaited, Describe()));
}

void Driver::PassTime(double seconds) {
  _wallClock += ToFrames(seconds);
  _realTime += ToFrames(seconds);
}

// The touch does not outlast the absence, so the finger is forgotten and the next `Press` is
// valid.
void Driver::Leave() {
  runtime().Leave();
  _finger.reset();
}

void Driver::Return() {
  runtime().Return();
  if (_frames) _frames->Redraw();
}

// The clocks jump while the game is in the background and no frame runs for that time. The one
// frame at the end lets the game act on its return.
void Driver::Away(double seconds) {
  Leave();
  PassTime(seconds);
  Return();
  Frames();
}

void Driver::Touch(TouchPhase phase, Vec2 pixel) {
  // A touch may begin only while no finger is down, and every other phase needs one that is. Both
  // slips make the two sides equal.
  if (_finger.has_value() == (phase == TouchPhase::Began)) {
    throw std::logic_error(_finger ? "The finger is already down" : "No finger is down");
  }
  _finger = phase == TouchPhase::Began || phase == TouchPhase::Moved ? std::optional(pixel) : std::nullopt;
  engine::input::Push(engine::Touch{.phase = phase, .position = ToScreen(pixel)});
  // Each phase gets a frame of its own, so a press and its release are never seen in the same one,
  // and a tap takes two frames.
  Frames();
}

void Driver::Press(Vec2 pixel) { Touch(TouchPhase::Began, pixel); }

void Driver::Move(Vec2 pixel) { Touch(TouchPhase::Moved, pixel); }

// The fallback position is never used: with no finger down, `Touch` throws before it pushes
// anything.
void Driver::Release() { Touch(TouchPhase::Ended, _finger.value_or(Vec2(0))); }

void Driver::Cancel() { Touch(TouchPhase::Cancelled, _finger.value_or(Vec2(0))); }

void Driver::TapAt(Vec2 pixel) {
  Press(pixel);
  Release();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  // At least one step, so the finger arrives even in a drag of 0 seconds. Four steps put it at
  // 1/4, 1/2, 3/4 and the end; the press and the release add a frame each.
  const auto steps = static_cast<int>(std::max<std::int64_t>(1, ToFrames(seconds)));
  Press(from);
  for (int step = 1; step <= steps; ++step) {
    Move(engine::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  }
  Release();
}

void Driver::Tap(std::string_view button, double seconds) { TapAt(WaitForButton(button, seconds).centre); }

void Driver::Key(std::string_view name) {
  if (!engine::input::IsKeyName(name)) {
    throw std::invalid_argument(fmt::format("no key is called \"{}\"; keys go by lower-case name", name));
  }
  // Down and up come in separate frames, so the game sees the key held for one.
  for (const bool down : {true, false}) {
    engine::input::Push(engine::KeyChange{std::string(name), down});
    Frames();
  }
}

void Driver::Type(std::string_view text) {
  engine::input::Push(engine::TextTyped{std::string(text)});
  Frames();
}

std::string Driver::Scene() const { return engine::scenes::ActiveName(); }

std::vector<std::string> Driver::Texts() const { return engine::widgets::VisibleTexts(); }

// Centres are turned into window pixels, which is what `TapAt` takes.
std::vector<SeenButton> Driver::Buttons() const {
  std::vector<SeenButton> buttons;
  for (const auto& each : engine::widgets::ReachableButtons()) {
    buttons.push_back({each.node->name, each.text, FromScreen(each.pixels.centre()), each.pixels.size()});
  }
  return buttons;
}

// A name wins over a text, even when the button with that text comes earlier in the list. Among
// equals the first is taken.
std::optional<SeenButton> Driver::FindButton(std::string_view button) const {
  const std::vector<SeenButton> buttons = Buttons();
  auto found = std::ranges::find(buttons, button, &SeenButton::name);
  if (found == buttons.end()) found = std::ranges::find(buttons, button, &SeenButton::text);
  return found == buttons.end() ? std::nullopt : std::optional(*found);
}

// A part of a text is enough: "tile" is seen in "New tile unlocked!".
bool Driver::Sees(std::string_view text) const {
  return std::ranges::any_of(Texts(), [text](const std::string& each) { return each.find(text) != std::string::npos; });
}

std::string Driver::Describe() const {
  std::vector<std::string> buttons;
  for (const SeenButton& each : Buttons()) {
    buttons.push_back(each.text.empty() ? each.name : fmt::format("{} \"{}\"", each.name, each.text));
  }
  return fmt::format("Scene: {}\nButtons: {}\nTexts: {}", Scene(), fmt::join(buttons, ", "), fmt::join(Texts(), " | "));
}

Vec2 Driver::FromScreen(Vec2 screenPixel) const { return platform::View(_size).ToWindow(screenPixel); }

Vec2 Driver::ToScreen(Vec2 pixel) const { return platform::View(_size).ToScreen(pixel); }

// Draws the present state from a list of its own and runs no frame, so taking a shot does not move
// the game's time.
void Driver::Shot(const fs::path& file) const {
  engine::DrawList list;
  engine::DrawFrame(list);
  const std::string png = WithBars(OffscreenRenderer().Capture(list), platform::View(_size)).ToPng();
  if (!platform::WriteFile(file, png)) throw std::runtime_error("Cannot write " + file.string());
}

void Driver::WatchFrames(Presenting presenting) {
  // Called only for its throw when nothing is running.
  runtime();
  // Watching again keeps the gate and its count and changes only whether frames are drawn. The
  // gate ends with the run, so each run has to be watched anew.
  if (!_frames) _frames = std::make_unique<engine::FrameGate>();
  _drawFrames = presenting == Presenting::Drawn;
}

const engine::DrawList& Driver::PresentedList() const {
  if (!_frames) throw std::logic_error("Frames are not being watched");
  return _frames->shown();
}

std::int64_t Driver::PresentedFrames() const {
  if (!_frames) throw std::logic_error("Frames are not being watched");
  return _frames->passedCount();
}

// Hands over what was heard and leaves an empty buffer behind, so listening goes on.
std::vector<float> Driver::TakeHeard() {
  if (!_heard) throw std::logic_error("Nobody was listening");
  return std::exchange(*_heard, {});
}

std::vector<float> Driver::Hear(double seconds) {
  Listen();
  Wait(seconds);
  return TakeHeard();
}

// Moves what the engine has caught into the driver's own list, where it outlives the run. The
// engine's list is cleared at once, so no error is taken twice.
const std::vector<std::string>& Driver::Errors() {
  _errors.insert(_errors.end(), engine::CaughtErrors().begin(), engine::CaughtErrors().end());
  engine::ClearCaughtErrors();
  return _errors;
}

// Takes out the errors that contain the text and returns how many there were. The others stay, so
// an error that nobody expected still shows up in `Errors`.
int Driver::TakeErrors(std::string_view text) {
  Errors();
  const auto matches = [text](const std::string& error) { return error.find(text) != std::string::npos; };
  return static_cast<int>(std::erase_if(_errors, matches));
}

}  // namespace driver
