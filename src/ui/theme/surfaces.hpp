// The shapes that everything stands on: glossy slabs, flat rounded boxes, wells, framed sheets and backdrops.
#pragma once

#include "engine/widgets/image.hpp"
#include "ui/theme/palette.hpp"

namespace game::theme {

// A chunky, glossy block with a lip and a shadow: the body of buttons, ribbons and cards. `color` tints it.
class Plate final : public Graphic {
 public:
  static constexpr float kLip = 18;

  explicit Plate(Tone plateTone, float cornerRadius = kRadius) : tone(plateTone), radius(cornerRadius) {}

  Tone tone;
  float radius;
  float lip = kLip;
  // How far down the face the highlight reaches, as a share of its height.
  float gloss = 0.42f;
  bool shadow = true;
  // Sinks the face onto the lip.
  bool pressed = false;

  void Draw(Painter& painter) override;
};

Ref<Plate> Slab(Node& parent, const Place& place, Tone tone, float radius = kRadius);
// A radius of half the height or more makes a pill or a circle. Its `fill` shortens it from the right.
Ref<Image> RoundBox(Node& parent, const Place& place, Color color, float radius = kRadius);
// A blurred rounded box, for shadows and halos.
Ref<Image> SoftBox(Node& parent, const Place& place, Color color, float blur = 40);
// A sunken area on a cream sheet.
Node& Well(Node& parent, const Place& place);
// Cream in a coloured frame with a lip; stops touches.
Node& Sheet(Node& parent, const Place& place, Tone frame = Tone::Violet);
// A full gradient with a soft pattern; stops touches, and reaches under a notch.
Node& Backdrop(Node& parent, Color top, Color bottom);
// Invisible, and stops every touch on the screen.
Node& TouchBlocker(Node& parent);

// Common pictures are "ui/<name>": coin, gem, heart, star, spyglass, settings, close, check, plus, lock, advert, home,
// restart, exit, play, back, next, info, clock, music, sound, vibration, tile_vibration, shadows, crown, and the white
// shapes disc, glow, rays, sparkle, ring, confetti, puff and vignette.
Ref<Image> Icon(Node& parent, std::string_view picture, const Place& place);
Ref<Image> Icon(Node& parent, std::string_view picture, float size);

}  // namespace game::theme
