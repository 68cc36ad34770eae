// The game with its developer tools switched on.
#pragma once

#include "core/boot/scenes_system.hpp"
#include "core/game.hpp"
#include "driver/fixture.hpp"

namespace game {

class ToolsTest : public GameTest {
 protected:
  // Set in the constructor, ahead of the boot that a test does later.
  ToolsTest() { SetConfig("debug_isEnabled", 1); }

  void TapAll(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) Tap(button);
  }
  // Options count from 0.
  void Choose(std::string_view dropdown, int option) {
    Tap(dropdown);
    Tap("option_" + std::to_string(option));
  }
  // Clears the field from its end with twelve backspaces, so a longer text would keep its
  // beginning. The return key closes the entry.
  void Fill(std::string_view field, std::string_view text) {
    constexpr int kLongestText = 12;
    Tap(field);
    Key("end");
    for (int i = 0; i < kLongestText; ++i) Key("backspace");
    Type(text);
    Key("return");
  }
  // Opens the editor on the patterns already in the game.
  void BootIntoEditor() {
    BootAtLevel(3);
    TapAll({"debug", "pattern_editor"});
    WaitForScene("Editor");
  }
};

}  // namespace game
