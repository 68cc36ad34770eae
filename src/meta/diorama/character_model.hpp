// The jointed people of the dioramas: their models, what they can wear, and their state machines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.hpp"

namespace game {

// A hair style or an accessory, and the colourings it comes in.
struct Wearable {
  std::string name;
  std::vector<std::string> textures;
};

struct Wardrobe {
  // Complexion and clothes together.
  std::vector<std::string> skins;
  std::vector<Wearable> hairStyles;
  std::vector<Wearable> accessories;
};

// Names out of a wardrobe. An empty `accessory` is none.
struct Outfit {
  std::string skin;
  std::string hairStyle;
  std::string hairTexture;
  std::string accessory;
  std::string accessoryTexture;
  // A hair colouring; empty for the plain brown.
  std::string eyebrowTexture;
};

class ICharacterModel {
 public:
  virtual ~ICharacterModel() = default;
  virtual const Wardrobe& wardrobe() const = 0;
  virtual void Dress(const Outfit& outfit) = 0;
  // From the feet to the top of the head.
  virtual float Height() const = 0;
};

inline constexpr std::string_view kCashierModel = "cashier";
inline constexpr std::string_view kMainCharacterModel = "main";

// Builds "boy", "girl", "cashier" or "main", dressed, feet at the returned node's origin and facing +z. The node
// carries an `ICharacterModel` and a `StateMachine`; the game moves, turns and scales it, and blinks by swapping
// its nodes "eyes" and "lids". Throws for an unknown model.
//
// Every trigger leads, from any state, to the state of the same name; one-off states then return to "idle".
//   all:        "idle" (loop), "idle1" to "idle4" (fidgets, at the speed of the float "IdleSpeed"), "walk" (loop),
//               "cheer1" to "cheer3" (loops, at the speed of the float "speedCheer")
//   boy, girl:  "appear", "choose" (loop), "receiveo", "sad", "leave" (a second's thanks, then on to "walk")
//   cashier:    "cheer" (the game picks one of the three on entering it)
//   main:       "cheer" likewise, "intro", "confetti" (pops after 1.3 s, holding the child node "popper", which starts
//               inactive), "normal" (the game picks "start1" or "start2", two greetings, on entering it)
Node& BuildCharacter(std::string_view model, Node& parent);

}  // namespace game
