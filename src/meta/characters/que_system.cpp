/*
 * Keeps a line of customers moving through the counter. OnUpdate adds one when the pause in
 * `targetTime` has run out and there is room; Leave_Timer later sends the first away, and
 * Reorganize_Que walks the rest up, where the one who reaches the counter starts the next
 * Leave_Timer. The order of `customersInQue` is the order of the points, so erasing one entry
 * changes the place of those behind it. OnUpdate adds nobody until the delays begun in
 * Initialize_Que have passed.
 */
#include "meta/characters/que_system.hpp"

#include "audio/the.hpp"
#include "engine/motion/state_machine.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/random.hpp"
#include "meta/characters/cast.hpp"
#include "meta/characters/customer_animation_controller.hpp"
#include "meta/diorama/location_data.hpp"
#include "meta/upgrades/upgrades_manager.hpp"

namespace game {

namespace {

constexpr float kFirstCustomerDelay = 2.8f;
constexpr float kSpawningDelay = 1.5f;
constexpr float kShortestStay = 5;
constexpr float kLongestStay = 10;
constexpr float kStepOffDelay = 0.15f;
constexpr Easing kTurnEase = ease::InOutBack{0.05f};

}  // namespace

void Que_System::Initialize_Que(const LocationData& location) {
  if (IsInitialized()) return;
  _location = &location;
  After(kFirstCustomerDelay, [this] {
    Create_New_Character(true);
    Reorganize_Que();
    After(kSpawningDelay, [this] { isStarted = true; });
  });
}

void Que_System::OnUpdate() {
  if (!isStarted) return;
  if (targetTime >= 0) targetTime -= clocks::Delta();
  // While the queue is held or full, the countdown rests at or below zero, so a newcomer can come
  // on the first frame that allows it.
  if (targetTime > 0 || isQueActive || !HasRoom()) return;
  targetTime = defTargetTime;
  Create_New_Character(false);
}

bool Que_System::HasRoom() const {
  return std::ssize(customersInQue) < Upgrades_Manager::Instance->unlockedItems &&
         customersInQue.size() < _parts.quePoints.size();
}

void Que_System::Create_New_Character(bool ignoreFirstI) {
  if (!HasRoom()) return;
  const std::string& model = rng::Range(0, 100) >= 50 ? _location->girl_char_path : _location->boy_char_path;
  Node& person = Instantiate([&model](Node& parent) -> Node& { return BuildCustomer(model, parent); }, node());
  const auto customer = person.Get<CustomerAnimationController>();
  const std::size_t place = customersInQue.size();
  customersInQue.push_back(customer);
  // HasRoom has already ruled out an empty `quePoints`, so the subtraction cannot wrap. The
  // opening customer has place 0 but starts at point 1, or at point 0 if that is the only one.
  StandAt(person, _parts.quePoints[std::min(place + (ignoreFirstI ? 1 : 0), _parts.quePoints.size() - 1)]);

  if (cheerSeq) {
    customer->DoCheer();
    return;
  }
  // This one already stands at the counter. The opening customer still has to walk there, and
  // Char_Movement starts its stay on arrival.
  if (place == 0 && !ignoreFirstI) {
    customer->DoChoose();
    Leave_Timer();
  }
  customer->DoAppear();
}

void Que_System::Leave_Timer() {
  if (timer_blocked) return;
  After(rng::Range(kShortestStay, kLongestStay), [this] {
    if (customization_happening) {
      // The leave is put off, not dropped: Customization_Seq_Toggle(false) clears the flag and
      // starts a fresh stay of 5 to 10 seconds.
      timer_blocked = true;
    } else {
      Kill_Char();
    }
  });
}

void Que_System::Customization_Seq_Toggle(bool value) {
  customization_happening = value;
  if (!value && std::exchange(timer_blocked, false)) Leave_Timer();
}

void Que_System::Kill_Char() {
  if (customersInQue.empty()) return;
  // The erase below makes room at once, while the others still stand on their old points. Waiting
  // 2.4 seconds keeps newcomers off those points until Reorganize_Que runs at 1.1 seconds and sets
  // the pause anew.
  targetTime = 2 * defTargetTime;
  const auto customer = customersInQue.front();
  customersInQue.erase(customersInQue.begin());
  customer->DoLeave();
  After(charMoveToFirst, [this] { Reorganize_Que(); });
  After(leaveCharDelete, [customer] { customer->node().Destroy(); });
}

void Que_System::Reorganize_Que() {
  targetTime = defTargetTime;
  for (const auto& customer : customersInQue) {
    const float spread = isQueDelayRandomized ? rng::Range(0.0f, queDelayRandomizedMax) : 0;
    // The first sets off at once, the second after 0.3 to 0.45 seconds, the third after 0.6 to
    // 0.9.
    const float delay = queDelay ? static_cast<float>(PlaceOf(customer)) * (queDelaytime + spread) : 0;
    After(delay, [this, customer] { Char_Movement(customer); });
  }
}

void Que_System::Char_Movement(Ref<CustomerAnimationController> customer) {
  // The place is looked up when the walk begins, since the queue may have changed during the
  // delay.
  const int place = PlaceOf(customer);
  if (place < 0) return;
  targetTime = defTargetTime;
  customer->DoWalk();
  const Spot& target = _parts.quePoints[place];
  Node& person = customer->node();
  tween::Kill(person);
  // The step starts 0.15 seconds late and takes 0.35, so it ends together with the 0.5 second
  // turn.
  tween::Move(person, target.position, queMoveTime - kStepOffDelay).Delay(kStepOffDelay);
  tween::Rotate(person, {0, target.yaw, 0}, queMoveTime).Ease(kTurnEase).OnComplete(this, [this, customer, place] {
    if (cheerSeq) {
      customer->DoCheer();
    } else if (place > 0) {
      customer->DoIdle();
    } else {
      customer->DoChoose();
      Leave_Timer();
    }
  });
}

int Que_System::PlaceOf(Ref<CustomerAnimationController> customer) const {
  const auto found = std::ranges::find(customersInQue, customer);
  return found == customersInQue.end() ? -1 : static_cast<int>(found - customersInQue.begin());
}

// Set `cheerSeq` before the call. When the cheer ends, the first customer gets a new stay, because
// one who arrives during a cheer starts none.
void Que_System::Cheer_Seq() {
  for (const auto& customer : customersInQue) {
    if (cheerSeq) {
      customer->DoCheer();
    } else if (PlaceOf(customer) > 0) {
      customer->DoIdle();
    } else {
      customer->DoChooseAfterCheer();
      Leave_Timer();
    }
  }
  const char* trigger = cheerSeq ? "cheer" : "idle";
  if (_parts.cashierAnim && !customersInQue.empty()) _parts.cashierAnim->SetTrigger(trigger);
  if (cheerSeq) The::Sounds().applause.Play();
  Main_Char_Identity::Play(trigger);
}

}  // namespace game
