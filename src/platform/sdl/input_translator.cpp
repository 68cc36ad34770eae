/*
 * Turns SDL events into touches, wheel turns, key changes and typed text, and pushes them to the
 * engine. Mouse and fingers share one path: their positions are converted to the engine's screen,
 * then `PushTouch` maps the pointer to a small touch id that it holds from press to release. A
 * press that gets no slot is ignored along with its later moves and its release.
 */
#include "platform/sdl/input_translator.hpp"

#include <SDL.h>
#include <algorithm>
#include <cctype>

#include "platform/view.hpp"

namespace platform {
namespace {

using engine::TouchPhase;
using engine::Vec2;

// Keys the mouse in the same table as the fingers' ids.
constexpr std::int64_t kMouse = -1;

// Names are in lower case without spaces, so "Page Up" becomes "pageup". Left and right modifiers
// share one name, as do the two enter keys.
std::string KeyName(SDL_Keycode key) {
  if (key == SDLK_LCTRL || key == SDLK_RCTRL) return "ctrl";
  if (key == SDLK_LSHIFT || key == SDLK_RSHIFT) return "shift";
  if (key == SDLK_KP_ENTER) return "return";
  if (key == SDLK_AC_BACK) return "escape";
  std::string name;
  for (const unsigned char letter : std::string_view(SDL_GetKeyName(key))) {
    if (letter != ' ') name += static_cast<char>(std::tolower(letter));
  }
  return name;
}

// The keys whose repeats while held are passed on; other keys report only the first press.
bool Repeats(SDL_Keycode key) {
  return key == SDLK_BACKSPACE || key == SDLK_DELETE || key == SDLK_LEFT || key == SDLK_RIGHT;
}

}  // namespace

void InputTranslator::Translate(const SDL_Event& event, const View& view, Vec2 points) {
  // Going through a share of the window makes mouse units and pixels agree on dense displays: x
  // 270 in a window 540 points wide is 0.5.
  const auto atShare = [&view](Vec2 share) { return view.ToScreen(share * Vec2(view.window())); };
  const auto atPoint = [&](int x, int y) { return atShare(Vec2(x, y) / points); };
  const auto finger = [&](TouchPhase phase) {
    // A touchpad's fingers move the mouse instead.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    PushTouch(event.tfinger.fingerId, phase, atShare({event.tfinger.x, event.tfinger.y}));
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return PushTouch(kMouse, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                       atPoint(event.button.x, event.button.y));
    // Movement with no button held has no slot, so `PushTouch` drops it.
    case SDL_MOUSEMOTION:
      return PushTouch(kMouse, TouchPhase::Moved, atPoint(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return engine::input::Push(engine::WheelTurn{atPoint(event.wheel.mouseX, event.wheel.mouseY),
                                                   {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
      return finger(TouchPhase::Began);
    case SDL_FINGERMOTION:
      return finger(TouchPhase::Moved);
    case SDL_FINGERUP:
      return finger(TouchPhase::Ended);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat != 0 && !Repeats(event.key.keysym.sym)) return;
      return engine::input::Push(engine::KeyChange{KeyName(event.key.keysym.sym), event.key.state == SDL_PRESSED});
    case SDL_TEXTINPUT:
      return engine::input::Push(engine::TextTyped{event.text.text});
    default:
      return;
  }
}

void InputTranslator::PushTouch(std::int64_t pointer, TouchPhase phase, Vec2 position) {
  auto* slot = std::ranges::find(_pointers, std::optional(pointer));
  if (phase == TouchPhase::Began) {
    const bool onPicture = engine::Box2{{0, 0}, engine::screen::Size()}.Contains(position);
    // A touch must begin on the picture, but once begun it may move and end outside it.
    if (slot != _pointers.end() || !onPicture) return;
    // Takes the first free slot. If a finger holds slot 1 and slot 0 has been freed, the next
    // press becomes touch 0.
    slot = std::ranges::find(_pointers, std::optional<std::int64_t>());
  }
  // Reached without a slot when all are taken, or when the pointer's press was not accepted.
  if (slot == _pointers.end()) return;
  *slot = phase == TouchPhase::Ended ? std::nullopt : std::optional(pointer);
  engine::input::Push(engine::Touch{static_cast<int>(slot - _pointers.begin()), phase, position});
}

}  // namespace platform
