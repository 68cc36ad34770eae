/*
 * Owns the world and drives every system through one frame in a fixed order. The constructor
 * publishes the services before it makes the world, and the destructor undoes this in reverse.
 * Leaving stops frames until the return.
 */
#include "engine/scene/runtime.hpp"

#include <stdexcept>

#include "engine/scene/clock.hpp"
#include "engine/scene/global.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/random.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/widgets.hpp"

namespace engine {
namespace {

const Services* currentServices = nullptr;
Global<Event<>> posted;

}  // namespace

const Services& services() {
  if (!currentServices) throw std::logic_error("No runtime exists.");
  return *currentServices;
}

void Post(Owner owner, Action call) { posted->Add(owner, std::move(call)); }

Runtime::Runtime(const Services& services, std::uint64_t seed) : _services(services) {
  if (currentServices) throw std::logic_error("A runtime already exists.");
  currentServices = &_services;
  _world = std::make_unique<World>();
  rng::Seed(seed);
}

Runtime::~Runtime() {
  // The world goes first, so that whatever its nodes do as they end still finds the globals and
  // services.
  _world.reset();
  detail::ResetGlobals();
  currentServices = nullptr;
}

void Runtime::Frame() {
  if (_away) return;
  detail::AdvanceClocks();
  detail::StepInput();
  detail::FitCanvases();
  // The list is emptied before its calls run, so a call posted by one of them waits for the next
  // frame.
  std::exchange(*posted, {})();
  Guarded([this] { _services.http.Poll(); });
  detail::RoutePointer();
  _world->Update();
  detail::StepRoutines();
  detail::StepTweens();
  _world->LateUpdate();
  detail::StepEndOfFrameRoutines();
  _world->CarryOutDestruction();
  detail::StepSceneLoads();
}

void Runtime::Leave() {
  // Repeated calls do nothing, so `Quit` can call this whether or not the game is away.
  if (std::exchange(_away, true)) return;
  detail::CancelTouches();
  _world->TellFocus(false);
  _world->TellPause(true);
}

void Runtime::Return() {
  if (!std::exchange(_away, false)) return;
  _world->TellFocus(true);
  _world->TellPause(false);
}

void Runtime::Quit() {
  Leave();
  _world->TellQuit();
}

}  // namespace engine
