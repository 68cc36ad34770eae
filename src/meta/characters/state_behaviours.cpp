/*
 * Reacts to a character's state machine entering, updating or leaving a state, mostly by setting a
 * trigger that picks the next animation at random or by a saved count. Apart from that count and
 * the idle timer, the behaviours keep no running state.
 */
#include "meta/characters/state_behaviours.hpp"

#include <array>

#include "core/data/a.hpp"
#include "core/data/v.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/random.hpp"

namespace game {

namespace {

constexpr std::array kIdleTriggers{"idle1", "idle2", "idle3", "idle4"};
constexpr char kIdleSpeed[] = "IdleSpeed";
constexpr float kIdleMinTime = 1;
constexpr float kIdleMaxTime = 3;
constexpr float kMinRandomValue = 0.85f;
constexpr float kMaxRandomValue = 1.15f;
constexpr int kPlainGreetings = 3;

}  // namespace

float RandomPace() { return rng::Range(kMinRandomValue, kMaxRandomValue); }

void Idle_Randomizer::OnEnter(StateMachine& machine) {
  if (is_idle_speed_randomized) machine.SetFloat(kIdleSpeed, RandomPace());
}

void Idle_Randomizer::OnUpdate(StateMachine& machine) {
  // The timer starts at zero, so the first update fidgets at once; after that the pauses last 1 to
  // 3 seconds. Entering the state again does not reset it.
  if (_timer > 0) {
    _timer -= clocks::Delta();
    return;
  }
  if (is_idle_speed_randomized) machine.SetFloat(kIdleSpeed, RandomPace());
  machine.SetTrigger(kIdleTriggers[rng::Index(kIdleTriggers)]);
  _timer = rng::Range(kIdleMinTime, kIdleMaxTime);
}

void Animation_Randomizer::OnEnter(StateMachine& machine) {
  // The list needs at least one trigger, as `at` throws on an empty one.
  machine.SetTrigger(animation_target_triggers.at(rng::Index(animation_target_triggers)));
}

void Char_Show_Hide_Items::OnEnter(StateMachine& machine) {
  const auto holder = machine.node().Get<Char_Show_Hide_Item_Holder>();
  if (!holder) return;
  // Hiding comes first, so an item on both lists ends up shown.
  for (const auto& item : holder->items_to_Hide) item->SetActive(false);
  for (const auto& item : holder->items_to_Show) item->SetActive(true);
}

void Char_Show_Hide_Items::OnExit(StateMachine& machine) {
  const auto holder = machine.node().Get<Char_Show_Hide_Item_Holder>();
  if (!holder || !disable_item_on_exit) return;
  for (const auto& item : holder->items_to_Show) item->SetActive(false);
}

void Main_Character_Start::OnEnter(StateMachine& machine) {
  const int cooldown = V::GetInt(A::MAIN_CHAR_COOLDOWN);
  machine.SetTrigger(cooldown <= 0 ? "start1" : "start2");
  // The saved count runs 0, 3, 2, 1 and back to 0: "start1" plays at 0 and "start2" on the three
  // visits between.
  V::Save(A::MAIN_CHAR_COOLDOWN, cooldown <= 0 ? kPlainGreetings : cooldown - 1);
}

}  // namespace game
