/*
 * Runs a graph of named states on one clip player. SetTrigger just queues names; OnUpdate takes
 * the queue, enters state 0 if there is no current state, follows the triggers that the current
 * state hears, then advances the clip and may go on to `next`. Each move into a state goes through
 * Enter, which tells the old state's behaviours, swaps the clip and tells the new one's. A
 * `_state` of -1 means that none has been entered; hooks can bring that back, so it is checked
 * again after they run.
 */
#include "engine/motion/state_machine.hpp"

#include <fmt/format.h>
#include <stdexcept>
#include <utility>

#include "engine/scene/clock.hpp"

namespace engine {
namespace {

const std::string& TriggerOf(const MotionState& state) { return state.trigger.empty() ? state.name : state.trigger; }

}  // namespace

StateMachine::StateMachine(MotionGraph graph) { SetGraph(std::move(graph)); }

void StateMachine::SetGraph(MotionGraph graph) {
  _graph = std::move(graph);
  _player->SetClips(_graph.clips);
  _triggers.clear();
  _state = -1;
}

int StateMachine::IndexOf(std::string_view stateName) const {
  const auto found = std::ranges::find(_graph.states, stateName, &MotionState::name);
  if (found == _graph.states.end()) throw std::runtime_error(fmt::format("There is no state \"{}\"", stateName));
  return static_cast<int>(found - _graph.states.begin());
}

void StateMachine::AddBehaviour(std::string_view stateName, std::shared_ptr<StateBehaviour> behaviour) {
  _graph.states[IndexOf(stateName)].behaviours.push_back(std::move(behaviour));
}

void StateMachine::SetTrigger(std::string_view name) {
  // A name already waiting moves to the end: a, b, a is heard as b, a.
  std::erase(_triggers, name);
  _triggers.emplace_back(name);
}

void StateMachine::SetFloat(std::string_view name, float value) {
  if (const auto found = _graph.floats.find(name); found != _graph.floats.end()) found->second = value;
}

float StateMachine::GetFloat(std::string_view name) const {
  const auto found = _graph.floats.find(name);
  return found != _graph.floats.end() ? found->second : 0;
}

std::vector<std::string> StateMachine::TriggerNames() const {
  std::vector<std::string> names;
  for (const MotionState& each : _graph.states) {
    if (std::ranges::find(names, TriggerOf(each)) == names.end()) names.push_back(TriggerOf(each));
  }
  return names;
}

std::vector<std::string> StateMachine::FloatNames() const {
  std::vector<std::string> names;
  for (const auto& [name, value] : _graph.floats) names.push_back(name);
  return names;
}

std::string_view StateMachine::state() const {
  return _state < 0 ? std::string_view() : std::string_view(_graph.states[_state].name);
}

void StateMachine::OnDisable() {
  // Behaviours get no OnExit here. Floats keep their values, and the next update enters state 0
  // without a blend.
  _triggers.clear();
  _state = -1;
}

void StateMachine::OnUpdate() {
  if (_graph.states.empty()) return;
  _player->root = node();
  // Taken first, so that what the first state's behaviours ask for waits for the next update like any other.
  const auto triggers = std::exchange(_triggers, {});
  if (_state < 0) Enter(0);
  for (const std::string& trigger : triggers) {
    // The first match in graph order wins. The current state is read anew for each trigger: with a
    // and b queued, b is tested against the state that a led to.
    const auto heard = std::ranges::find_if(_graph.states, [&](const MotionState& each) {
      return TriggerOf(each) == trigger &&
             (each.from.empty() || std::ranges::find(each.from, state()) != each.from.end());
    });
    if (heard == _graph.states.end()) continue;
    // Drops what hooks queued earlier in this update. What the hooks inside Enter queue is kept
    // for the next one.
    _triggers.clear();
    Enter(static_cast<int>(heard - _graph.states.begin()));
  }
  Tell(&StateBehaviour::OnUpdate);
  if (_state < 0) return;

  const std::string& speedFloat = _graph.states[_state].speedFloat;
  // A speed float that the graph lacks reads as 0, which holds the clip still.
  _player->Advance(clocks::Delta() * (speedFloat.empty() ? 1 : GetFloat(speedFloat)));
  if (_state < 0 || _player->IsPlaying()) return;
  if (const std::string& next = _graph.states[_state].next; !next.empty()) Enter(IndexOf(next));
}

void StateMachine::Enter(int index) {
  const bool isFirst = _state < 0;
  Tell(&StateBehaviour::OnExit);
  _state = index;
  const MotionState& entered = _graph.states[index];
  if (entered.clip.empty() && !_player->HasClip(entered.name)) {
    _player->Stop();
  } else {
    _player->Play(entered.clip.empty() ? entered.name : entered.clip, isFirst ? 0 : entered.blendSeconds);
  }
  Tell(&StateBehaviour::OnEnter);
}

void StateMachine::Tell(void (StateBehaviour::*hook)(StateMachine&)) {
  if (_state < 0) return;
  // A copy, so that a hook may add behaviours or set another graph while the list is walked.
  const auto behaviours = _graph.states[_state].behaviours;
  for (const auto& behaviour : behaviours) Guarded([&] { ((*behaviour).*hook)(*this); });
}

}  // namespace engine
