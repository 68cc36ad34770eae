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
constexpr float kSpawnInterval = 1.2f;
constexpr float kShortestStay = 5;
constexpr float kLongestStay = 10;
constexpr float kMoveUpDelay = 1.1f;
// Long enough to walk to the leave point.
constexpr float kLeaveTime = 2.35f;
constexpr float kStagger = 0.3f;
constexpr float kStaggerSpread = 0.15f;
constexpr float kMoveTime = 0.5f;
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
  if (targetTime > 0 || !HasRoom()) return;
  targetTime = kSpawnInterval;
  Create_New_Character(false);
}

bool Que_System::HasRoom() const {
  return std::ssize(customersInQue) < Upgrades_Manager::Instance->unlockedItems &&
         customersInQue.size() < _parts.quePoints.size();
}

void Que_System::Create_New_Character(bool walksUp) {
  if (!HasRoom()) return;
  const std::string& model = rng::Range(0, 100) >= 50 ? _location->girl_char_path : _location->boy_char_path;
  Node& person = Instantiate([&model](Node& parent) -> Node& { return BuildCustomer(model, parent); }, node());
  const auto customer = person.Get<CustomerAnimationController>();
  const std::size_t place = customersInQue.size();
  customersInQue.push_back(customer);
  StandAt(person, _parts.quePoints[std::min(place + (walksUp ? 1 : 0), _parts.quePoints.size() - 1)]);

  if (cheerSeq) {
    customer->DoCheer();
    return;
  }
  if (place == 0 && !walksUp) {
    customer->DoChoose();
    Leave_Timer();
  }
  customer->DoAppear();
}

void Que_System::Leave_Timer() {
  if (timer_blocked) return;
  After(rng::Range(kShortestStay, kLongestStay), [this] {
    if (customization_happening) {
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
  targetTime = 2 * kSpawnInterval;
  const auto customer = customersInQue.front();
  customersInQue.erase(customersInQue.begin());
  customer->DoLeave(_parts.leavePoint);
  After(kMoveUpDelay, [this] { Reorganize_Que(); });
  After(kLeaveTime, [customer] { customer->node().Destroy(); });
}

void Que_System::Reorganize_Que() {
  targetTime = kSpawnInterval;
  for (const auto& customer : customersInQue) {
    const float delay = static_cast<float>(PlaceOf(customer)) * (kStagger + rng::Range(0.0f, kStaggerSpread));
    After(delay, [this, customer] { Char_Movement(customer); });
  }
}

void Que_System::Char_Movement(Ref<CustomerAnimationController> customer) {
  const int place = PlaceOf(customer);
  if (place < 0) return;
  targetTime = kSpawnInterval;
  customer->DoWalk();
  const Spot& target = _parts.quePoints[place];
  Node& person = customer->node();
  tween::Kill(person);
  tween::Move(person, target.position, kMoveTime - kStepOffDelay).Delay(kStepOffDelay);
  tween::Rotate(person, {0, target.yaw, 0}, kMoveTime).Ease(kTurnEase).OnComplete(this, [this, customer, place] {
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
