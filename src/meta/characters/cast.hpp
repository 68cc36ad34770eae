// The people of a location, built with the behaviour that their part calls for.
#pragma once

#include <string_view>

#include "core/prelude.hpp"

namespace game {

struct Spot;

// Marks the character who greets the player and celebrates each purchase.
class Main_Char_Identity : public Component {
 public:
  static inline Ref<Main_Char_Identity> Instance;

  explicit Main_Char_Identity(Ref<Node> confetti) : _confetti(confetti) {}

  // Does nothing when the set has no main character.
  static void Play(std::string_view trigger);
  void BurstConfetti() const;

 private:
  void OnCreate() override { Instance = this; }

  Ref<Node> _confetti;
};

// Blinks.
class FaceControl : public Component {
 public:
  enum class Eyes { Open, Closed };

  void ChangeEyes(Eyes eyes) const;

 private:
  void OnEnable() override { StartRoutine(Blink()); }
  Routine Blink();
};

Node& BuildMainCharacter(Node& parent);
Node& BuildCashier(Node& parent);
// With a `CustomerAnimationController`, and a look drawn when it is created.
Node& BuildCustomer(std::string_view model, Node& parent);

void StandAt(Node& character, const Spot& spot);

}  // namespace game
