// Touches, keys and the screen as they stand this frame. Pixels count from the bottom left of the game's view.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/math.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};
};

// Keys go by lower-case name: "a", "1", "keypad1", "space", "return", "backspace", "delete", "escape", "tab",
// "left", "right", "up", "down", "home", "end", "ctrl", "shift", "f1". `input::IsKeyName` knows them all.
struct KeyChange {
  std::string key;
  bool down = true;
};
struct TextTyped {
  std::string text;
};
struct WheelTurn {
  Vec2 position{0};
  Vec2 notches{0};
};
using InputEvent = std::variant<Touch, KeyChange, TextTyped, WheelTurn>;

namespace input {

// For the host. A touch changes phase at most once a frame, so a quick tap is never lost.
void Push(InputEvent event);

std::span<const Touch> Touches();
// The last place that the first touch or the wheel was seen.
Vec2 PointerPosition();
Vec2 Wheel();
bool KeyPressed(std::string_view key);
bool KeyHeld(std::string_view key);
const std::string& TypedText();
// Whether a keyboard could send this name.
bool IsKeyName(std::string_view name);

// While set, `Touches` and the keys read as empty and only modal canvases take the pointer: for adverts and sheets.
void SetModal(bool modal);
bool IsModal();
// While set, the keys read as empty for all but the input field that is being typed in.
void SetTyping(bool typing);

}  // namespace input

namespace screen {

Vec2 Size();
// The part of the screen that no notch covers.
Box2 SafeArea();
// For the host.
void Set(Vec2 size, Box2 safeArea);

}  // namespace screen

namespace detail {
void StepInput();
void CancelTouches();
std::span<const Touch> RawTouches();
bool RawKeyPressed(std::string_view key);
bool RawKeyHeld(std::string_view key);
}  // namespace detail

}  // namespace engine
