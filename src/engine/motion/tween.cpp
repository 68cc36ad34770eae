/*
 * Keeps the running tweens in one list and moves them on once per StepTweens. That list, or the
 * sequence a tween was put into, owns the state; handles hold it weakly and do nothing once it has
 * gone. StepTweens adds up time and, past the delay, calls Advance, which uses Play to show the
 * right moment and then ends the tween if it is finished. A sequence is a tween whose Play drives
 * its members on its own timeline, so members are skipped by the list.
 */
#include "engine/motion/tween.hpp"

#include <algorithm>
#include <limits>
#include <ranges>
#include <vector>

#include "engine/scene/clock.hpp"
#include "engine/scene/global.hpp"

namespace engine {

struct detail::TweenState {
  enum class Kind { Motion, DelayedCall, Sequence };
  struct Member {
    // Start on the sequence's timeline, with the member's own delay already added.
    float at;
    std::shared_ptr<TweenState> tween;
    // Finished in the present pass; rewinding clears it so that the member can play again in the
    // next cycle.
    bool done = false;
  };

  // Start fills the first three fields by position, so their order matters.
  Kind kind = Kind::Motion;
  Owner target;
  float duration = 0;
  float delay = 0;
  Easing easing = ease::OutQuad;
  bool unscaled = false;
  int loops = 1;
  LoopStyle loopStyle = LoopStyle::Restart;
  std::string id;
  std::function<tween::Step()> begin;
  tween::Step step;
  Event<> onStart, onUpdate, onComplete, onKill;

  // Of a sequence.
  std::vector<Member> members;
  float lastAppendedAt = 0;

  double elapsed = 0;
  int cycle = 0;
  bool started = false;
  bool ended = false;
  bool inSequence = false;

  // A destroyed target stops the tween silently: `ended` stays false and onKill is not called.
  bool IsRunning() const { return !ended && target.IsAlive(); }
  // Covers all loops but not the delay; a negative loop count never ends.
  double Length() const { return loops < 0 ? std::numeric_limits<double>::infinity() : double{duration} * loops; }
};

namespace {

using State = detail::TweenState;

// Keeps 30 frames from falling just short of half a second.
constexpr double kTimeSlack = 1e-5;

Global<std::vector<std::shared_ptr<State>>> running;

std::shared_ptr<State> Start(State::Kind kind, Owner target, float seconds) {
  return running->emplace_back(std::make_shared<State>(kind, target, std::max(seconds, 0.0f)));
}

std::shared_ptr<State> NewDelayedCall(Owner owner, float seconds, Action call) {
  auto state = Start(State::Kind::DelayedCall, owner, seconds);
  // Delayed calls run on unscaled time unless Scaled() is called on the handle.
  state->unscaled = true;
  state->onComplete.Add(owner, std::move(call));
  return state;
}

void Show(const State& state, double time) {
  // Steps may hold references into the target, so none is called after it is gone. Delayed calls
  // and sequences have no step.
  if (!state.step || !state.target.IsAlive()) return;
  // A zero-length tween goes straight to its end value.
  state.step(state.easing(state.duration > 0 ? static_cast<float>(time / state.duration) : 1));
}

bool Play(State& state, double time);

void PlayMembers(State& sequence, double time) {
  for (std::size_t i = 0; i < sequence.members.size() && !sequence.ended; ++i) {
    // Copied, and looked up by index again below, because callbacks may insert members and so move
    // the vector's storage.
    const State::Member member = sequence.members[i];
    if (member.done || time + kTimeSlack < member.at) continue;
    // A member killed or left without its target falls through and is marked done, but its
    // onComplete is not called.
    if (member.tween->IsRunning() && !Play(*member.tween, time - member.at)) continue;
    // Keeps a finished member from writing its end value at every step over a later member that
    // moves the same value. Its `ended` stays false, so another cycle can replay it.
    sequence.members[i].done = true;
    if (member.tween->IsRunning()) member.tween->onComplete();
  }
}

// Last first, so that where two members move one value the earlier has the final say.
void RewindMembers(State& sequence, double time) {
  for (State::Member& member : sequence.members | std::views::reverse) {
    // Members that lie wholly before this time stay done and keep their end values.
    if (time > member.at + member.tween->Length()) continue;
    member.done = false;
    Show(*member.tween, time - member.at);
  }
}

// Brings a tween to a time since the end of its delay; true when that is its end.
bool Play(State& state, double time) {
  if (!std::exchange(state.started, true)) {
    state.onStart();
    // The start value is read here, after onStart, so that callback can still change it.
    if (state.begin && state.IsRunning()) state.step = state.begin();
  }
  if (state.ended) return false;

  const bool finished = time + kTimeSlack >= state.Length();
  // The end belongs to the last cycle, not to one beyond it. With a duration of 0.5 and 4 Yoyo
  // loops, time 0.7 is cycle 1, 0.2 into it, and running backward shows position 0.3. Time 2 is
  // cycle 3 at its full 0.5, which shows position 0.
  const int cycle = finished ? state.loops - 1 : state.duration > 0 ? static_cast<int>(time / state.duration) : 0;
  const double intoCycle = finished ? state.duration : time - cycle * double{state.duration};
  const bool backward = state.loopStyle == LoopStyle::Yoyo && cycle % 2 == 1;
  const double position = backward ? state.duration - intoCycle : intoCycle;

  if (state.kind != State::Kind::Sequence) {
    Show(state, position);
  } else {
    if (std::exchange(state.cycle, cycle) != cycle) {
      // Plays out the rest of the cycle just left, so that members and callbacks near its end are
      // not skipped when a step crosses the border.
      if (backward || state.loopStyle == LoopStyle::Restart) PlayMembers(state, state.duration);
      if (!backward) RewindMembers(state, 0);
    }
    backward ? RewindMembers(state, position) : PlayMembers(state, position);
  }
  state.onUpdate();
  return finished;
}

void KillState(State& state) {
  if (!state.IsRunning()) return;
  // Set before the callback, so that a Kill from inside it does nothing.
  state.ended = true;
  state.onKill();
}

void Advance(State& state, double time) {
  try {
    // A callback may have killed the tween during Play; onKill has then run already and must not
    // run twice.
    if (!Play(state, time) || !state.IsRunning()) return;
  } catch (const std::exception& error) {
    // An exception from a step or callback inside Play ends this tween alone, without onComplete
    // or onKill. One from a member ends its whole sequence.
    state.ended = true;
    ReportError(error.what());
    return;
  }
  state.ended = true;
  state.onComplete();
  state.onKill();
}

void CompleteState(State& state) {
  // Endless tweens have no end to jump to and are left running. A tween still in its delay starts
  // first, so onStart and `begin` run too.
  if (state.IsRunning() && state.loops >= 0) Advance(state, state.Length());
}

template <class Predicate>
std::vector<std::shared_ptr<State>> Select(Predicate matches) {
  // Gathered before anything is done to them, because callbacks may start tweens and so change
  // `running`.
  std::vector<std::shared_ptr<State>> found;
  for (const auto& state : *running) {
    if (!state->inSequence && matches(*state) && state->IsRunning()) found.push_back(state);
  }
  return found;
}

std::vector<std::shared_ptr<State>> TweensOf(Owner target) {
  return Select([target](const State& s) { return s.target == target && s.kind != State::Kind::DelayedCall; });
}

template <class Change>
Tween Changed(const std::weak_ptr<State>& handle, Change change) {
  if (const auto state = handle.lock()) change(*state);
  return Tween(handle);
}

}  // namespace

Tween Tween::Ease(Easing easing) const {
  return Changed(_state, [&](State& s) { s.easing = easing; });
}
Tween Tween::Delay(float seconds) const {
  return Changed(_state, [&](State& s) { s.delay = std::max(seconds, 0.0f); });
}
Tween Tween::Unscaled() const {
  return Changed(_state, [](State& s) { s.unscaled = true; });
}
Tween Tween::Scaled() const {
  return Changed(_state, [](State& s) { s.unscaled = false; });
}
Tween Tween::Loops(int count, LoopStyle style) const {
  return Changed(_state, [&](State& s) {
    s.loops = count == 0 ? 1 : count;
    s.loopStyle = style;
  });
}
Tween Tween::Id(std::string id) const {
  return Changed(_state, [&](State& s) { s.id = std::move(id); });
}
Tween Tween::OnStart(Owner owner, Action call) const {
  return Changed(_state, [&](State& s) { s.onStart.Add(owner, std::move(call)); });
}
Tween Tween::OnUpdate(Owner owner, Action call) const {
  return Changed(_state, [&](State& s) { s.onUpdate.Add(owner, std::move(call)); });
}
Tween Tween::OnComplete(Owner owner, Action call) const {
  return Changed(_state, [&](State& s) { s.onComplete.Add(owner, std::move(call)); });
}
Tween Tween::OnKill(Owner owner, Action call) const {
  return Changed(_state, [&](State& s) { s.onKill.Add(owner, std::move(call)); });
}

bool Tween::IsRunning() const {
  const auto state = _state.lock();
  return state && state->IsRunning();
}

void Tween::Kill() const {
  if (const auto state = _state.lock()) KillState(*state);
}

void Tween::Complete() const {
  if (const auto state = _state.lock()) CompleteState(*state);
}

Sequence::Sequence(Owner target) : Tween(Start(State::Kind::Sequence, target, 0)) {}

Sequence Sequence::Insert(float at, const Tween& tween) const {
  const auto sequence = _state.lock();
  const auto member = tween._state.lock();
  if (!sequence || !member) return *this;
  member->inSequence = true;
  // An endless member would make the sequence's duration infinite, so it plays once.
  member->loops = std::max(member->loops, 1);
  at += member->delay;
  // Equal times keep their order of insertion. The delay and length are read now; changing the
  // member's delay or loops later does not move the rest.
  sequence->members.insert(std::ranges::upper_bound(sequence->members, at, {}, &State::Member::at), {at, member});
  sequence->duration = std::max(sequence->duration, at + static_cast<float>(member->Length()));
  return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
  // With 1 s already filled, appending a 1 s tween that has a 0.5 s delay puts it at 1.5 and makes
  // the duration 2.5. A following Join counts from 1, before the delay.
  if (const auto sequence = _state.lock()) sequence->lastAppendedAt = sequence->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto sequence = _state.lock();
  return sequence ? Insert(sequence->lastAppendedAt, tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto sequence = _state.lock()) {
    // A Join after an interval starts together with the interval; an Append starts after it.
    sequence->lastAppendedAt = sequence->duration;
    sequence->duration += seconds;
  }
  return *this;
}

Sequence Sequence::AppendCallback(Action call) const {
  const auto sequence = _state.lock();
  return sequence ? Append(tween::DelayedCall(sequence->target, 0, std::move(call))) : *this;
}

Sequence Sequence::InsertCallback(float at, Action call) const {
  const auto sequence = _state.lock();
  return sequence ? Insert(at, tween::DelayedCall(sequence->target, 0, std::move(call))) : *this;
}

Tween tween::Custom(Owner target, float seconds, std::function<Step()> begin) {
  const auto state = Start(State::Kind::Motion, target, seconds);
  state->begin = std::move(begin);
  return Tween(state);
}

Tween tween::DelayedCall(Owner owner, float seconds, Action call) {
  return Tween(NewDelayedCall(owner, seconds, std::move(call)));
}

void tween::Kill(Owner target) {
  for (const auto& state : TweensOf(target)) KillState(*state);
}

void tween::KillId(std::string_view id) {
  for (const auto& state : Select([id](const State& s) { return s.id == id; })) KillState(*state);
}

void tween::Complete(Owner target) {
  for (const auto& state : TweensOf(target)) CompleteState(*state);
}

bool tween::IsTweening(Owner target) { return !TweensOf(target).empty(); }

void detail::StepTweens() {
  // Tweens started by callbacks wait for the next step, and the copy keeps each state alive while
  // its callbacks run.
  const auto snapshot = *running;
  std::erase_if(*running, [](const auto& state) { return state->inSequence || !state->IsRunning(); });
  for (const auto& state : snapshot) {
    // Checked again, since an earlier tween's callback may have killed this one or put it into a
    // sequence.
    if (state->inSequence || !state->IsRunning()) continue;
    state->elapsed += state->unscaled ? clocks::UnscaledDelta() : clocks::Delta();
    // Time past the delay is not lost: with a delay of 0.5 and steps of 0.2, the third step begins
    // the tween at 0.1.
    if (state->elapsed + kTimeSlack >= state->delay) Advance(*state, std::max(state->elapsed - state->delay, 0.0));
  }
}

}  // namespace engine
