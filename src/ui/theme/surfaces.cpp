/*
 * Draws and assembles the surfaces that other widgets stand on. Rounded shapes come from
 * stretching a round picture, with its quarters as corners: Plate does this through the painter on
 * each draw, while the flat and soft boxes set up an Image once. Sheet, Well and Backdrop combine
 * these and return the node that takes the content.
 */
#include "ui/theme/surfaces.hpp"

#include "engine/widgets/canvas.hpp"

namespace game::theme {
namespace {

constexpr float kFrameWidth = 28;
constexpr float kSheetRadius = 84;
constexpr float kSheetLip = 22;

// A round picture cut through its centre: its quarters become a box's corners.
Insets Quarters(Picture round) { return Insets::All(round.size().x / 2); }

// A picture 64 wide has quarters of 32, so a radius of 48 needs a scale of 1.5. Only the width is
// read, so the picture has to be square.
float CornerScale(Picture round, float radius) { return radius / Quarters(round).left; }

void PaintRounded(Painter& painter, Picture round, const Box2& box, float radius, const Paint& paint) {
  // Corners larger than half a side would overlap. A box without width or height ends with a
  // radius of 0 and is not drawn.
  radius = std::min({radius, box.size().x / 2, box.size().y / 2});
  if (radius > 0) painter.Sliced(round, box, Quarters(round), CornerScale(round, radius), paint);
}

Ref<Image> RoundedImage(Node& parent, const Place& place, Picture round, Color color, float radius) {
  const Ref<Image> image = AddImage(parent, "box", place, round, color);
  image->mode = Image::Mode::Sliced;
  image->border = Quarters(round);
  image->scale = CornerScale(round, radius);
  return image;
}

}  // namespace

void Plate::Draw(Painter& painter) {
  static const Picture kDisc("ui/disc");
  static const Picture kGlow("ui/glow");
  constexpr float kShadowBlur = 26;
  constexpr float kPressDepth = 0.6f;

  const ToneColors colors = ColorsOf(tone);
  Box2 body = rect().box();
  // The shadow uses the body before it sinks, so it stays where it is during a press.
  if (shadow) {
    PaintRounded(painter, kGlow, body.Moved({0, -12}).Grown(kShadowBlur), radius + kShadowBlur,
                 {kNight.WithAlpha(0.4f * color.a)});
  }
  // Pressing lowers the top of the body and thins the lip by the same amount, so the face moves
  // without changing its height. With a lip of 18 it sinks 10.8 and 7.2 of the lip remains; the
  // bottom edge does not move.
  const float sunk = pressed ? lip * kPressDepth : 0;
  body.max.y -= sunk;
  const Box2 face = Insets{.bottom = lip - sunk}.Shrink(body);
  // Measured on the face, the smaller of the two boxes, and used for both so that their curves
  // agree.
  const float corner = std::min({radius, face.size().x / 2, face.size().y / 2});
  PaintRounded(painter, kDisc, body, corner, {colors.lip * color});
  PaintRounded(painter, kDisc, face, corner, {colors.light * color, colors.main * color});
  if (gloss <= 0) return;

  // A rounder plate leaves less room beside its highlight.
  const float side = 10 + 0.16f * corner * corner / (std::min(face.size().x, face.size().y) / 2);
  // On a face 100 high with a gloss of 0.42, the highlight runs from 8 to 42 below the top edge.
  const Box2 shine{{face.min.x + side, face.max.y - face.size().y * gloss}, face.max - Vec2(side, 8)};
  PaintRounded(painter, kDisc, shine, corner * 0.8f,
               {color.WithAlpha(0.42f * color.a), color.WithAlpha(0.1f * color.a)});
}

Ref<Plate> Slab(Node& parent, const Place& place, Tone tone, float radius) {
  return AddRect(parent, "plate", place).Add<Plate>(tone, radius);
}

Ref<Image> RoundBox(Node& parent, const Place& place, Color color, float radius) {
  return RoundedImage(parent, place, Picture("ui/disc"), color, radius);
}

Ref<Image> SoftBox(Node& parent, const Place& place, Color color, float blur) {
  return RoundedImage(parent, place, Picture("ui/glow"), color, 2 * blur);
}

Node& Well(Node& parent, const Place& place) {
  Node& well = RoundBox(parent, place, kSand)->node();
  well.name = "well";
  return well;
}

Node& Sheet(Node& parent, const Place& place, Tone frame) {
  const Ref<Plate> plate = Slab(parent, place, frame, kSheetRadius);
  plate->lip = kSheetLip;
  plate->gloss = 0;
  plate->blocksTouch = true;
  Node& sheet = plate->node();
  sheet.name = "sheet";
  // One side adds the lip's 22 to the frame's 28, so the cream does not cover the lip.
  // IgnoreLayout keeps this ground from being arranged like a row when the sheet has a layout.
  const Insets inside{kFrameWidth, kFrameWidth + kSheetLip, kFrameWidth, kFrameWidth};
  RoundBox(sheet, place::Fill(inside), kCream, kSheetRadius - kFrameWidth)->rect().IgnoreLayout();
  return sheet;
}

Node& Backdrop(Node& parent, Color top, Color bottom) {
  constexpr float kNotchReach = 120;
  const Ref<Image> ground = AddImage(parent, "backdrop", place::Fill({.top = -kNotchReach}), {}, top);
  ground->bottomColor = bottom;
  ground->blocksTouch = true;
  const Ref<Image> pattern =
      AddImage(ground->node(), "pattern", place::Fill(), Picture("ui/pattern"), kWhite.WithAlpha(0.07f));
  pattern->mode = Image::Mode::Tiled;
  // Sizes one tile to a quarter of the canvas width, whatever the picture's resolution.
  pattern->scale = kCanvasWidth / 4 / pattern->picture.size().x;
  return ground->node();
}

Node& TouchBlocker(Node& parent) {
  // Large enough to cover the screen from anywhere on it, even while its panel is still small.
  constexpr Vec2 kReach{16000};
  const Ref<Image> blocker = AddImage(parent, "blocker", place::Centre(kReach), {}, kClear);
  blocker->blocksTouch = true;
  blocker->rect().IgnoreLayout();
  return blocker->node();
}

Ref<Image> Icon(Node& parent, std::string_view picture, const Place& place) {
  // An empty name gives an image without a picture instead of looking one up.
  return AddImage(parent, "icon", place, picture.empty() ? Picture() : Picture(picture));
}

Ref<Image> Icon(Node& parent, std::string_view picture, float size) {
  return Icon(parent, picture, place::Centre(Vec2(size)));
}

}  // namespace game::theme
