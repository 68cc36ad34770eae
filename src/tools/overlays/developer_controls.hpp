// The developer's keys and cheats. Each acts only while the debug switch is on.
#pragma once

#include "core/prelude.hpp"

namespace engine {
class StateMachine;
}

namespace game {

// Escape pauses and resumes; space takes a screenshot.
class ScreenshotModule : public Component {
 public:
  static void DoScreenshot();

 private:
  void OnUpdate() override;
  void OnDisable() override;
};

struct DebugKeyboardAction {
  std::string key;
  Action eventActions;
};

class Debug_OnInput : public Component {
 public:
  std::vector<DebugKeyboardAction> debugActions;

 private:
  void OnUpdate() override;
};

// K plays the machine's test state.
class Test_Anims : public Component {
 public:
  static constexpr char kTrigger[] = "test";

  explicit Test_Anims(Ref<engine::StateMachine> machine) : anim(machine) {}

 private:
  void OnUpdate() override;

  Ref<engine::StateMachine> anim;
};

// Holds the game at one speed for as long as it is enabled.
class TimeScale : public Component {
 public:
  explicit TimeScale(float timeScale) : _timeScale(timeScale) {}

 private:
  void OnUpdate() override;
  void OnDisable() override;

  float _timeScale;
};

namespace DebugCurrencyHandler {

void AddGemsDebug(int value);
void AddCoinsDebug(int value);
void WipeGemsDebug();
void WipeCoinsDebug();

}  // namespace DebugCurrencyHandler
}  // namespace game
