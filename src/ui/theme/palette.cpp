/*
 * Maps a tone to its light, main and lip shades, so that plates, switches and texts of one tone
 * match.
 */
#include "ui/theme/palette.hpp"

namespace game::theme {

ToneColors ColorsOf(Tone tone) {
  switch (tone) {
    case Tone::Green:
      return {Color::Hex(0x8FE052), kGreen, Color::Hex(0x26821B)};
    case Tone::Blue:
      return {Color::Hex(0x68C4FF), kBlue, Color::Hex(0x1B5FB8)};
    case Tone::Gold:
      return {Color::Hex(0xFFDB55), kGold, Color::Hex(0xC77400)};
    case Tone::Red:
      return {Color::Hex(0xFF8A7C), kRed, Color::Hex(0xB22723)};
    case Tone::Violet:
      return {Color::Hex(0xB58FFF), kViolet, kDeepViolet};
    case Tone::Grey:
      return {Color::Hex(0xC9C4D4), Color::Hex(0x9C95AD), Color::Hex(0x6F6882)};
    // Cream leaves the switch to share the final return, which also gives a value outside the enum
    // a defined result.
    case Tone::Cream:
      break;
  }
  return {kWhite, Color::Hex(0xFFF0D2), Color::Hex(0xD9A562)};
}

}  // namespace game::theme
