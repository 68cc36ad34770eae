/*
 * Shapes text with HarfBuzz and turns FreeType outlines into distance fields for the atlas, both
 * from one font file read on first use. Shape gives glyph numbers and positions; Field takes such
 * a number, and on its first request MakeField sizes an atlas cell and hands over a function that
 * paints it. PaintField draws the glyph enlarged, measures distances to its edge and averages them
 * down. All of this shares one Typeface, whose single glyph slot each load overwrites.
 */
#include "engine/render/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/services/services.hpp"

namespace engine::font {
namespace {

// Field pixels to an em: kReach comes to 15 of them and kDepth to 5.
constexpr int kFieldEm = 64;
// Outlines are drawn this many times finer than the field that is measured from them.
constexpr int kOversampling = 3;
// Marks a sample with nothing to measure from, far above the squared distances inside a glyph's
// bitmap.
constexpr float kFar = 1e8f;
// FreeType outlines use 26.6 fixed point, 64 steps to a pixel.
constexpr float kFixedOne = 64;

struct Typeface {
  Typeface() {
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    if (FT_Init_FreeType(&library) != 0 ||
        FT_New_Memory_Face(library, data, static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
      throw std::runtime_error("The font cannot be read");
    }
    FT_Set_Pixel_Sizes(face, 0, kFieldEm * kOversampling);
    hb_blob_t* blob = hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* shapingFace = hb_face_create(blob, 0);
    shaper = hb_font_create(shapingFace);
    // HarfBuzz counts references: the font holds the face and the face holds the blob, so the
    // local references can go.
    hb_face_destroy(shapingFace);
    hb_blob_destroy(blob);
  }
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface() {
    hb_font_destroy(shaper);
    // Also frees the face. It runs before the members are destroyed, so the bytes are still there.
    FT_Done_FreeType(library);
  }

  // A new HarfBuzz font is scaled to the face's units per em, so positions come in font units: 500
  // of 1000 give 0.5.
  float ToEm(hb_position_t units) const { return static_cast<float>(units) / static_cast<float>(face->units_per_EM); }
  // The outline lives in the face's slot and lasts until the next load. Shifting it in place is
  // fine, since a load starts afresh.
  FT_Outline& Outline(unsigned glyph) const {
    FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    return face->glyph->outline;
  }

  // Neither library copies these bytes, so they must outlive the face and the shaper.
  std::string bytes = services().assets.Read("fonts/text.ttf");
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
  std::unordered_map<unsigned, GlyphField> fields;
};

Typeface& TheTypeface() {
  static Typeface typeface;
  return typeface;
}

// One pass of Felzenszwalb's squared distance transform: the lower envelope of a parabola on each sample.
void SweepLines(std::vector<float>& grid, int lines, int lineStep, int length, int step) {
  std::vector<float> height(length);
  std::vector<float> start(length);
  std::vector<int> apex(length);
  // Where the parabolas of two samples meet: equal heights at 0 and 4 meet at 16 / 8 = 2.
  const auto crossing = [&height](int a, int b) {
    return (height[a] - height[b] + static_cast<float>(a * a - b * b)) / static_cast<float>(2 * (a - b));
  };
  for (int line = 0; line < lines; ++line) {
    for (int i = 0; i < length; ++i) height[i] = grid[line * lineStep + i * step];
    int count = 0;
    // Each new parabola drops the earlier ones that it undercuts from their very start, so the
    // starts left in the list keep rising.
    for (int i = 0; i < length; ++i) {
      if (height[i] >= kFar) continue;
      while (count > 0 && crossing(i, apex[count - 1]) <= start[count - 1]) --count;
      start[count] = count > 0 ? crossing(i, apex[count - 1]) : -kFar;
      apex[count++] = i;
    }
    // A line without a single usable sample stays at kFar, for the second pass to fill from its
    // neighbours.
    for (int i = 0, k = 0; count > 0 && i < length; ++i) {
      while (k + 1 < count && start[k + 1] < static_cast<float>(i)) ++k;
      grid[line * lineStep + i * step] = height[apex[k]] + static_cast<float>((i - apex[k]) * (i - apex[k]));
    }
  }
}

// For each pixel, the squared distance to the ink, or with `toPaper` to the space around it.
std::vector<float> SquaredDistances(const std::vector<std::uint8_t>& coverage, glm::ivec2 size, bool toPaper) {
  std::vector<float> grid(coverage.size());
  for (std::size_t i = 0; i < grid.size(); ++i) {
    const int share = toPaper ? 255 - coverage[i] : coverage[i];
    // Partial coverage places the edge within the pixel: a share of 51 is 0.2 covered, so the edge
    // is taken to be 0.3 away. Half covered or more counts as touching.
    const float gap = std::max(0.0f, 0.5f - static_cast<float>(share) / 255);
    grid[i] = share == 0 ? kFar : gap * gap;
  }
  // Columns first, then rows over their result; squared distances add up across the two axes,
  // which makes the outcome exact in both.
  SweepLines(grid, size.x, 1, size.y, size.x);
  SweepLines(grid, size.y, size.x, size.x, 1);
  return grid;
}

Bitmap PaintField(unsigned glyph, glm::ivec2 origin, glm::ivec2 size) {
  const glm::ivec2 fine = size * kOversampling;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(fine.x) * fine.y);
  FT_Outline& outline = TheTypeface().Outline(glyph);
  // Moves the field's lower left corner to the bitmap's, in outline units.
  const glm::ivec2 shift = -origin * kOversampling * static_cast<int>(kFixedOne);
  FT_Outline_Translate(&outline, shift.x, shift.y);
  const FT_Bitmap target{.rows = static_cast<unsigned>(fine.y),
                         .width = static_cast<unsigned>(fine.x),
                         .pitch = fine.x,
                         .buffer = coverage.data(),
                         .num_grays = 256,
                         .pixel_mode = FT_PIXEL_MODE_GRAY};
  FT_Outline_Get_Bitmap(TheTypeface().library, &outline, &target);

  const auto outside = SquaredDistances(coverage, fine, false);
  const auto inside = SquaredDistances(coverage, fine, true);
  Bitmap field{size.x, size.y, std::vector<std::uint8_t>(4UL * size.x * size.y, 255)};
  for (int i = 0; i < size.x * size.y; ++i) {
    float sum = 0;
    for (int sample = 0; sample < kOversampling * kOversampling; ++sample) {
      const int at = (i / size.x * kOversampling + sample / kOversampling) * fine.x + i % size.x * kOversampling +
                     sample % kOversampling;
      // Positive inside the ink and negative outside, as one of the two distances is about zero on
      // either side.
      sum += std::sqrt(inside[at]) - std::sqrt(outside[at]);
    }
    // Two factors of kOversampling average the nine samples; the third and kFieldEm turn fine
    // pixels into ems. The edge itself, at depth 0, is stored as 255 * 15 / 20, about 191.
    const float depth = sum / (kOversampling * kOversampling * kOversampling * kFieldEm);
    field.pixels[4 * i + 3] =
        static_cast<std::uint8_t>(std::lround(255 * Clamp01((depth + kReach) / (kReach + kDepth))));
  }
  return field;
}

GlyphField MakeField(unsigned glyph) {
  const FT_Outline& outline = TheTypeface().Outline(glyph);
  if (outline.n_contours == 0) return {};
  FT_BBox ink;
  FT_Outline_Get_CBox(&outline, &ink);
  constexpr float kToField = 1 / (kFixedOne * kOversampling);
  // Rounded outward to whole pixels, with 15 more for the reach: ink that starts at 384 / 192 = 2
  // gives a low edge of -13.
  const glm::ivec2 low = glm::floor(Vec2(ink.xMin, ink.yMin) * kToField - kReach * kFieldEm);
  const glm::ivec2 high = glm::ceil(Vec2(ink.xMax, ink.yMax) * kToField + kReach * kFieldEm);
  // A field is small and slow to measure, so it is kept.
  const auto paint = [=, field = Bitmap()]() mutable {
    if (field.pixels.empty()) field = PaintField(glyph, low, high - low);
    return field;
  };
  return {&atlas::AddCell(high - low, paint), {Vec2(low) / float{kFieldEm}, Vec2(high) / float{kFieldEm}}};
}

}  // namespace

std::vector<ShapedGlyph> Shape(std::string_view text) {
  const Typeface& typeface = TheTypeface();
  const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
  // HarfBuzz numbers the clusters by byte, which is where byteOffset comes from: after a two-byte
  // letter the next glyph has 2.
  hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  // A caret must be able to stand between any two letters.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(typeface.shaper, buffer.get(), &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint,
                      static_cast<int>(infos[i].cluster),
                      typeface.ToEm(places[i].x_advance),
                      {typeface.ToEm(places[i].x_offset), typeface.ToEm(places[i].y_offset)}});
  }
  return glyphs;
}

float CapitalHeight() {
  hb_position_t height = 0;
  // The height stays 0 when the font does not state one.
  hb_ot_metrics_get_position(TheTypeface().shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
  return TheTypeface().ToEm(height);
}

// Each glyph is measured and given a cell once. The map's elements do not move when it grows, so
// the reference stays good.
const GlyphField& Field(unsigned glyph) {
  auto& fields = TheTypeface().fields;
  const auto found = fields.find(glyph);
  return found != fields.end() ? found->second : fields.emplace(glyph, MakeField(glyph)).first->second;
}

}  // namespace engine::font
