/*
 * Gives developers screenshots, a pause, speed control, test triggers and free or wiped currency.
 * Screenshots and currency changes pass through helpers that check the remote debug switch
 * themselves, so they can be called from anywhere.
 */
#include "tools/overlays/developer_controls.hpp"

#include "board/developer_keys.hpp"
#include "core/data/v.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/motion/state_machine.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/input.hpp"
#include "engine/services/services.hpp"
#include "tools/debug/debug_puzzle_scene.hpp"

namespace game {
namespace {

constexpr std::string_view kScreenshotCountKey = "screenshtolast";

// The sizes that the shops ask for.
std::string_view DeviceTag(Vec2 size) {
  // Sizes must match exactly and upright: 2732 by 2048 gets an empty tag.
  if (size == Vec2(2048, 2732)) return "IPAD";
  if (size == Vec2(1242, 2208)) return "IPHONE_8_PLUS";
  return size == Vec2(1242, 2688) ? "X_MAX" : "";
}

void Capture(float stamp) {
  if (!DebugPuzzleScene::IsDebugEnabledInRemote()) return;
  V::Save(kScreenshotCountKey, V::GetCount(kScreenshotCountKey) + 1);
  // A stamp of 12.5 on a 2048 by 2732 screen gives "SS_IPAD12.5_.png".
  services().device.CaptureScreen(fmt::format("SS_{}{}_.png", DeviceTag(screen::Size()), stamp));
}

void Grant(ResourceType type, int amount) {
  if (DebugPuzzleScene::IsDebugEnabledInRemote()) Wallet().Add(type, amount, ResourceFlow::DEBUG);
}

void Wipe(ResourceType type) {
  // Removes exactly what the wallet holds, so a balance of 250 loses 250 and ends at zero.
  if (DebugPuzzleScene::IsDebugEnabledInRemote()) Wallet().Remove(type, Wallet().Get(type), ResourceFlow::DEBUG);
}

}  // namespace

void ScreenshotModule::DoScreenshot() { Capture(static_cast<float>(clocks::UnscaledTime())); }

void ScreenshotModule::OnUpdate() {
  // Any speed other than 1 counts as paused, so at 0.5 the first press goes to 1 and the next one
  // stops time.
  if (DeveloperKeyPressed("escape")) clocks::SetTimeScale(clocks::TimeScale() == 1 ? 0 : 1);
  if (DeveloperKeyPressed("space")) Capture(clocks::Delta());
}

// The next scene may have no key to end a pause with.
void ScreenshotModule::OnDisable() { clocks::SetTimeScale(1); }

void Test_Anims::OnUpdate() {
  if (DeveloperKeyPressed("k")) anim->SetTrigger(kTrigger);
}

void Debug_OnInput::OnUpdate() {
  for (const auto& [key, eventActions] : debugActions) {
    // The loop goes on after a match, so one key may have several entries. An action must not
    // change the list while it runs.
    if (DeveloperKeyPressed(key)) eventActions();
  }
}

// Set anew on each update, which overrides whatever another component chose in between.
void TimeScale::OnUpdate() { clocks::SetTimeScale(_timeScale); }

void TimeScale::OnDisable() { clocks::SetTimeScale(1); }

void DebugCurrencyHandler::AddGemsDebug(int value) { Grant(ResourceType::Gem, value); }

void DebugCurrencyHandler::AddCoinsDebug(int value) { Grant(ResourceType::Coin, value); }

void DebugCurrencyHandler::WipeGemsDebug() { Wipe(ResourceType::Gem); }

void DebugCurrencyHandler::WipeCoinsDebug() { Wipe(ResourceType::Coin); }

}  // namespace game
