/*
 * Collects pushed events in a queue and plays them into the state of one frame when `StepInput`
 * runs. A `Take` that refuses an event stops the queue there, so order is kept and quick changes
 * spread over several frames. The public queries hide touches while modal, and keys while modal or
 * typing; the `Raw` ones skip those filters.
 */
#include "engine/scene/input.hpp"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

#include "engine/scene/global.hpp"

namespace engine {
namespace {

using Keys = std::set<std::string, std::less<>>;

bool HasEnded(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled; }

// Each `Take` returns false for an event that has to wait for the next frame.
struct InputState {
  std::deque<InputEvent> queue;
  std::vector<Touch> touches;
  Keys pressed;
  Keys held;
  std::string typed;
  Vec2 pointer{0};
  Vec2 wheel{0};
  bool modal = false;
  bool typing = false;

  // Began, Moved and Ended pushed together take two frames: the first shows Began, the second
  // shows Ended with the whole movement in `delta`.
  bool Take(const Touch& change) {
    const auto touch = std::ranges::find(touches, change.id, &Touch::id);
    if (touch == touches.end()) {
      // Changes to an unknown id are consumed without effect, so they cannot block the queue.
      if (change.phase == TouchPhase::Began) touches.push_back({.id = change.id, .position = change.position});
      return true;
    }
    if (touch->phase == TouchPhase::Began || HasEnded(*touch)) return false;
    if (change.phase == TouchPhase::Began) {
      // A second Began for a live id first cancels the old touch. The event stays queued, and the
      // next step removes that touch and starts the new one.
      touch->phase = TouchPhase::Cancelled;
      return false;
    }
    touch->phase = change.phase;
    if (change.phase != TouchPhase::Cancelled) {
      // Several moves in one frame add up.
      touch->delta += change.position - touch->position;
      touch->position = change.position;
    }
    return true;
  }

  // A second press of the same key waits a frame, and so does a release while `pressed` holds some
  // key, so even a quick tap is seen as both pressed and held.
  bool Take(const KeyChange& change) {
    // A modifier stays held for the frame of the key that it modifies.
    if (change.down ? pressed.contains(change.key) : !pressed.empty()) return false;
    if (change.down) {
      pressed.insert(change.key);
      held.insert(change.key);
    } else {
      held.erase(change.key);
    }
    return true;
  }

  bool Take(const TextTyped& text) {
    typed += text.text;
    return true;
  }

  bool Take(const WheelTurn& turn) {
    pointer = turn.position;
    wheel += turn.notches;
    return true;
  }

  bool KeysReachGame() const { return !modal && !typing; }
};
Global<InputState> state;

// Not a `Global`: the host may set the screen before it makes the runtime.
Vec2 screenSize{1080, 1920};
Box2 screenSafeArea{{0, 0}, {1080, 1920}};

}  // namespace

void input::Push(InputEvent event) { state->queue.push_back(std::move(event)); }
std::span<const Touch> input::Touches() { return state->modal ? std::span<const Touch>() : state->touches; }
Vec2 input::PointerPosition() { return state->pointer; }
Vec2 input::Wheel() { return state->wheel; }
bool input::KeyPressed(std::string_view key) { return state->KeysReachGame() && detail::RawKeyPressed(key); }
bool input::KeyHeld(std::string_view key) { return state->KeysReachGame() && detail::RawKeyHeld(key); }
const std::string& input::TypedText() { return state->typed; }

bool input::IsKeyName(std::string_view name) {
  static const Keys named = [] {
    Keys keys{"space",    "return",   "backspace", "delete",  "escape",   "tab",     "left",   "right", "up",
              "down",     "home",     "end",       "pageup",  "pagedown", "insert",  "ctrl",   "shift", "leftalt",
              "rightalt", "capslock", "keypad+",   "keypad-", "keypad*",  "keypad/", "keypad."};
    for (int i = 1; i <= 12; ++i) keys.insert("f" + std::to_string(i));
    for (int i = 0; i <= 9; ++i) keys.insert("keypad" + std::to_string(i));
    return keys;
  }();
  constexpr std::string_view kSingles = "abcdefghijklmnopqrstuvwxyz0123456789-=[]\\;',./`";
  return (name.size() == 1 && kSingles.find(name[0]) != std::string_view::npos) || named.contains(name);
}
void input::SetModal(bool modal) { state->modal = modal; }
bool input::IsModal() { return state->modal; }
void input::SetTyping(bool typing) { state->typing = typing; }

Vec2 screen::Size() { return screenSize; }
Box2 screen::SafeArea() { return screenSafeArea; }

void screen::Set(Vec2 size, Box2 safeArea) {
  screenSize = glm::max(size, Vec2(1));
  screenSafeArea = safeArea;
}

void detail::StepInput() {
  // Ended touches go only now, at the start of the next step, so that they were visible for a
  // frame.
  std::erase_if(state->touches, HasEnded);
  for (Touch& touch : state->touches) {
    // This must come before the queue is read: `Take` refuses changes to a touch still marked
    // Began.
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  state->pressed.clear();
  state->typed.clear();
  state->wheel = Vec2(0);

  const auto take = [](const auto& event) { return state->Take(event); };
  while (!state->queue.empty() && std::visit(take, state->queue.front())) state->queue.pop_front();
  // The oldest touch left in the list overrides the position that a wheel turn set.
  if (!state->touches.empty()) state->pointer = state->touches.front().position;
}

void detail::CancelTouches() {
  // Events still waiting are dropped and keys are let go at once, but touches are cancelled
  // through the queue, so they show as Cancelled after the next step.
  state->queue.clear();
  state->held.clear();
  for (const Touch& touch : state->touches) input::Push(Touch{.id = touch.id, .phase = TouchPhase::Cancelled});
}

std::span<const Touch> detail::RawTouches() { return state->touches; }
bool detail::RawKeyPressed(std::string_view key) { return state->pressed.contains(key); }
bool detail::RawKeyHeld(std::string_view key) { return state->held.contains(key); }

}  // namespace engine
