/*
 * Assembles characters in layers: a person is a model with blinking and a varied idle, a host adds
 * varied cheers, and the main character and customers add their own effects and components on top.
 * Effects are placed and sized by the model's height, so the model is built first. The main
 * character is then reached through a static instance, while a customer is driven through its
 * animation controller, whose effects and delays are filled in here.
 */
#include "meta/characters/cast.hpp"

#include "engine/motion/particle_system.hpp"
#include "meta/characters/char_randomizer.hpp"
#include "meta/characters/customer_animation_controller.hpp"
#include "meta/characters/state_behaviours.hpp"
#include "meta/diorama/character_model.hpp"
#include "meta/diorama/location_set.hpp"
#include "meta/effects.hpp"
#include "tools/overlays/developer_controls.hpp"
#include "ui/theme/effects.hpp"

namespace game {

namespace {

constexpr float kEyesClosedTime = 0.15f;
constexpr float kEyesOpenTime = 2;
// A served customer walks off for this long before the puff that hides its going.
constexpr float kWalkOffTime = 2.2f;

float HeightOf(const Node& character) { return character.Get<ICharacterModel>()->Height(); }

Node& BuildPerson(std::string_view model, Node& parent) {
  Node& person = BuildCharacter(model, parent);
  person.Add<FaceControl>();
  person.Get<StateMachine>()->AddBehaviour("idle", std::make_shared<Idle_Randomizer>());
  return person;
}

Node& BuildHost(std::string_view model, Node& parent) {
  Node& host = BuildPerson(model, parent);
  const std::vector<std::string> cheers{"cheer1", "cheer2", "cheer3"};
  host.Get<StateMachine>()->AddBehaviour("cheer", std::make_shared<Animation_Randomizer>(cheers));
  return host;
}

// `level` is a share of the character's height.
Node& AddEffectAt(Node& character, std::string name, float level) {
  // The height is measured along the character's own up axis: a level of 0.4 on a character 2
  // units tall puts the effect 0.8 above its origin.
  Node& effect = AddEffect(character, std::move(name));
  effect.SetLocalPosition(kUp * HeightOf(character) * level);
  return effect;
}

}  // namespace

void Main_Char_Identity::Play(std::string_view trigger) {
  // The instance is set when the component is created, so a trigger sent before then is dropped,
  // not kept for later.
  if (Instance) Instance->node().Get<StateMachine>()->SetTrigger(trigger);
}

void Main_Char_Identity::BurstConfetti() const { ReplayEffect(_confetti); }

void FaceControl::ChangeEyes(Eyes eyes) const {
  // Exactly one of the two nodes shows at a time. A model built as a person needs both, under
  // these names.
  node().Find("eyes")->SetActive(eyes == Eyes::Open);
  node().Find("lids")->SetActive(eyes == Eyes::Closed);
}

Routine FaceControl::Blink() {
  // Runs without end, giving up control at each wait, and is started afresh whenever the component
  // is enabled.
  while (true) {
    ChangeEyes(Eyes::Closed);
    co_await Seconds(kEyesClosedTime);
    ChangeEyes(Eyes::Open);
    co_await Seconds(kEyesOpenTime);
  }
}

Node& BuildMainCharacter(Node& parent) {
  Node& hero = BuildHost(kMainCharacterModel, parent);
  const Ref<StateMachine> machine = hero.Get<StateMachine>();
  machine->AddBehaviour("normal", std::make_shared<Main_Character_Start>());
  machine->AddBehaviour("confetti", std::make_shared<Char_Show_Hide_Items>(true));
  // The popper is optional; a model without one gets no holder for it.
  if (const Ref<Node> popper = hero.Find("popper")) hero.Add<Char_Show_Hide_Item_Holder>()->items_to_Show = {popper};

  Node& confetti = AddEffectAt(hero, "confetti", 0.9f);
  theme::Confetti(confetti, HeightOf(hero) * 3);
  hero.Add<Main_Char_Identity>(confetti);
  hero.Add<Test_Anims>(machine);
  return hero;
}

Node& BuildCashier(Node& parent) { return BuildHost(kCashierModel, parent); }

Node& BuildCustomer(std::string_view model, Node& parent) {
  Node& customer = BuildPerson(model, parent);
  // The flag picks which of two records of used clothes the draw consults, so girls and boys don't
  // use up each other's.
  customer.Add<Char_Indiv_Randomizer>(customer.Get<ICharacterModel>()->wardrobe(), model == "girl");

  const float radius = HeightOf(customer) / 2;
  // Idle, receiving and sad effects are left unset, and the controller then plays those actions
  // without one.
  const auto actions = customer.Add<CustomerAnimationController>();
  actions->appearParticle = AddEffectAt(customer, "appear", 0.4f);
  theme::Puff(*actions->appearParticle, radius);
  actions->cheerParticle = AddEffectAt(customer, "cheer", 1);
  theme::SparkleBurst(*actions->cheerParticle, radius);
  actions->chooseParticle = AddEffectAt(customer, "choose", 1.1f);
  theme::Sparkle(*actions->chooseParticle, radius / 2);
  // Counted from the start of the leave action, which spends 1.05 seconds on thanks and 1.3 on
  // walking, so the puff comes 0.15 seconds before the walk ends.
  actions->leaveDelay = kWalkOffTime;
  actions->leaveParticle = AddEffectAt(customer, "leave", 0.4f);
  theme::Puff(*actions->leaveParticle, radius * 1.5f);
  return customer;
}

void StandAt(Node& character, const Spot& spot) {
  character.SetPosition(spot.position);
  // Sets the whole rotation from the yaw, so any earlier tilt is lost.
  character.SetRotation(FromEuler({0, spot.yaw, 0}));
}

}  // namespace game
