// One run of the engine: the host makes it, steps it 60 times a second and tells it of leaving and returning.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/event.hpp"
#include "engine/services/services.hpp"

namespace engine {

class World;

// At most one exists at a time. Its end destroys every node and resets every `Global`.
class Runtime {
 public:
  Runtime(const Services& services, std::uint64_t seed);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // Input, posted calls, start, update, routines, tweens, late update, end-of-frame routines, destruction, loads.
  void Frame();
  // Focus lost, then paused; touches in progress are cancelled first.
  void Leave();
  // Focus gained, then resumed.
  void Return();
  // Leaves first when still in the foreground.
  void Quit();
  bool IsAway() const { return _away; }

 private:
  Services _services;
  std::unique_ptr<World> _world;
  bool _away = false;
};

// Runs at the start of the next frame, once, unless the owner has gone: how services answer.
void Post(Owner owner, Action call);

}  // namespace engine
