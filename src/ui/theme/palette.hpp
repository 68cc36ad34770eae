// The game's colours, type sizes and common measures.
#pragma once

#include "core/prelude.hpp"

namespace game::theme {

inline constexpr Color kInk = Color::Hex(0x3B2A55);
inline constexpr Color kSoftInk = Color::Hex(0x6B5887);
inline constexpr Color kCream = Color::Hex(0xFFF6E3);
inline constexpr Color kSand = Color::Hex(0xF2E2BE);
inline constexpr Color kGreen = Color::Hex(0x45B629);
inline constexpr Color kBlue = Color::Hex(0x2E8FF0);
inline constexpr Color kGold = Color::Hex(0xFFAE1F);
inline constexpr Color kYellow = Color::Hex(0xFFD23F);
inline constexpr Color kRed = Color::Hex(0xF0483E);
inline constexpr Color kViolet = Color::Hex(0x8455EC);
inline constexpr Color kDeepViolet = Color::Hex(0x5630B4);
inline constexpr Color kNight = Color::Hex(0x1E1438);
inline constexpr Color kHard = Color::Hex(0xFE7612);
inline constexpr Color kHardLip = Color::Hex(0xB43700);
inline constexpr Color kSuperHard = Color::Hex(0xED3306);
inline constexpr Color kSuperHardLip = Color::Hex(0x8A0B08);
// A dark, see-through ground for white text over the scene.
inline constexpr Color kShade = kNight.WithAlpha(0.45f);
// Over the scene, under a dialog.
inline constexpr Color kDimming = kNight.WithAlpha(0.72f);

// Green to go on, blue for neutral things, gold for rewards, red to leave, violet for frames; grey is disabled.
enum class Tone { Green, Blue, Gold, Red, Violet, Grey, Cream };

struct ToneColors {
  Color light;
  Color main;
  Color lip;
};
ToneColors ColorsOf(Tone tone);

namespace type {
inline constexpr float kHuge = 130;
inline constexpr float kTitle = 92;
inline constexpr float kHeading = 72;
inline constexpr float kBody = 56;
inline constexpr float kSmall = 44;
inline constexpr float kTiny = 34;
// No text that a player reads shrinks below this.
inline constexpr float kSmallest = 30;
}  // namespace type

inline constexpr float kTouchSize = 150;
inline constexpr float kGap = 36;
inline constexpr float kMargin = 40;
inline constexpr float kRadius = 48;

}  // namespace game::theme
