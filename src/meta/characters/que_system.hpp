// The queue at the counter: customers come, move up, choose and leave, and more of them as the location grows.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "meta/diorama/location_set.hpp"

namespace engine {
class StateMachine;
}

namespace game {

class CustomerAnimationController;

class Que_System : public Component {
 public:
  struct Parts {
    std::vector<Spot> quePoints;
    Spot leavePoint;
    Ref<StateMachine> cashierAnim;
  };
  static inline Ref<Que_System> Instance;

  explicit Que_System(Parts parts) : _parts(std::move(parts)) {}

  void Initialize_Que(const LocationData& location);
  bool IsInitialized() const { return _location != nullptr; }
  // Nobody leaves during a cut-scene or a close-up.
  void Customization_Seq_Toggle(bool value);
  // Starts or ends the cheer, as `cheerSeq` says.
  void Cheer_Seq();
  const Spot& leavePoint() const { return _parts.leavePoint; }

  // The first is at the counter.
  Refs<CustomerAnimationController> customersInQue;
  bool cheerSeq = false;
  // While set, nobody new comes.
  bool isQueActive = false;

  // Moving up: each customer sets off `queDelaytime`, and a random little more, after the one ahead.
  bool queDelay = true;
  float queDelaytime = 0.3f;
  bool isQueDelayRandomized = true;
  float queDelayRandomizedMax = 0.15f;
  float queMoveTime = 0.5f;
  // From the moment a customer is served: until the others move up, and until it has walked off and is gone.
  float charMoveToFirst = 1.1f;
  float leaveCharDelete = 2.35f;

 private:
  static constexpr float defTargetTime = 1.2f;

  void OnCreate() override { Instance = this; }
  void OnUpdate() override;

  bool HasRoom() const;
  // With `ignoreFirstI` it starts one point behind its place.
  void Create_New_Character(bool ignoreFirstI);
  void Leave_Timer();
  void Kill_Char();
  void Reorganize_Que();
  void Char_Movement(Ref<CustomerAnimationController> customer);
  // -1 for one who has left.
  int PlaceOf(Ref<CustomerAnimationController> customer) const;

  Parts _parts;
  const LocationData* _location = nullptr;
  // Until the next customer comes.
  float targetTime = defTargetTime;
  bool isStarted = false;
  bool customization_happening = false;
  // A leave fell due during a close-up.
  bool timer_blocked = false;
};

}  // namespace game
