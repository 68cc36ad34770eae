// The renderer's shaders. They stay small, because the game must also run on a software rasteriser.
#pragma once

#include <string_view>

#include "engine/render/mesh.hpp"

namespace platform::shaders {

inline constexpr std::string_view kFlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 uv;
layout(location = 2) in vec2 edge;
layout(location = 3) in vec4 color;
uniform mat4 viewProjection;
out vec2 vUv;
flat out vec3 vEdgeAndPage;
out vec4 vColor;
void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  vUv = uv.xy;
  vEdgeAndPage = vec3(edge, uv.z);
  vColor = color;
})";

// SHAPED clips to a rounded box.
inline constexpr std::string_view kFlatFragment = R"(
uniform sampler2DArray atlas;
uniform vec4 shapeCentreAndHalf;
uniform vec2 shapeRadiusAndSign;
in vec2 vUv;
flat in vec3 vEdgeAndPage;
in vec4 vColor;
out vec4 pixel;
void main() {
  vec4 texel = texture(atlas, vec3(vUv, vEdgeAndPage.z), -0.4);
  float coverage = clamp(texel.a * vEdgeAndPage.x + vEdgeAndPage.y, 0.0, 1.0);
  pixel = vColor * (vEdgeAndPage.x > 0.0 ? vec4(coverage) : texel);
#ifdef SHAPED
  vec2 corner = abs(gl_FragCoord.xy - shapeCentreAndHalf.xy) - shapeCentreAndHalf.zw + shapeRadiusAndSign.x;
  float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shapeRadiusAndSign.x;
  pixel *= clamp(0.5 - outside * shapeRadiusAndSign.y, 0.0, 1.0);
#endif
})";

// The shaders of meshes need one of these two.
inline constexpr std::string_view kRigid = "#define JOINTS 1";
inline constexpr std::string_view kJointed = "#define JOINTS 48";
static_assert(engine::kMostJoints == 48);

// Lights each vertex twice, in shade and in the sun; the shadow map chooses between them.
inline constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec3 color;
layout(location = 4) in float glow;
layout(location = 5) in float joint;
uniform mat4 models[JOINTS], viewProjection, toShadow;
uniform vec3 tint, sun, sky, ground, towardSun;
uniform float normalBias;
uniform vec4 uvCornerAndSize;
uniform vec2 uvOffset;
out vec3 vShade, vSun, vShadow;
out vec2 vUv;
void main() {
  mat4 model = models[JOINTS > 1 ? int(joint) : 0];
  vec4 world = model * vec4(position, 1.0);
  vec3 n = normalize(mat3(model) * normal);
  gl_Position = viewProjection * world;
  vec3 base = color * tint;
  vShade = base * mix(mix(ground, sky, n.y * 0.5 + 0.5), vec3(1.0), glow);
  vSun = base * sun * max(dot(n, towardSun), 0.0) * (1.0 - glow);
  vShadow = (toShadow * vec4(world.xyz + n * normalBias, 1.0)).xyz * 0.5 + 0.5;
  vUv = uvCornerAndSize.xy + uvCornerAndSize.zw * clamp(uv + uvOffset, 0.0, 1.0);
})";

// SHADOW_SAMPLES is 0, 1, 2 or 4: one sample lies on the pixel, more lie around it. Shadows fade out toward the edge of
// their map. What stands still casts into one map and what moves into another; with ONE_MAP, while the view moves,
// the first holds both. KEPT draws into the kept layer: it leaves out the moving shadows, and gives what the sun adds
// to the colour as it shows, for the moving shadows to take away each frame, and where the pixel lies in the shadow
// maps, to 16 bits. Where the sun drives a channel past full, the colour shows less of the sun than the sun gives, and
// a moving shadow has to take away more of it before the channel falls below full: what went past full is kept too, a
// byte a channel, red in the sunlit colour's alpha and green and blue in the place's last word.
inline constexpr std::string_view kShadowSampling = R"(
#if SHADOW_SAMPLES > 0
uniform vec2 softness;
float Lit(sampler2DShadow map, vec3 at) {
#if SHADOW_SAMPLES == 1
  return texture(map, at);
#else
  vec3 a = vec3(softness, 0.0);
  float lit = texture(map, at + a) + texture(map, at - a);
#if SHADOW_SAMPLES > 2
  vec3 b = vec3(-a.y, a.x, 0.0);
  lit += texture(map, at + b) + texture(map, at - b);
#endif
  return lit / float(SHADOW_SAMPLES);
#endif
}
float Faded(float lit, vec3 at) {
  vec2 fromCentre = abs(at.xy - 0.5);
  return max(lit, clamp((max(fromCentre.x, fromCentre.y) - 0.47) * 40.0, 0.0, 1.0));
}
#endif
)";

inline constexpr std::string_view kMeshFragment = R"(
uniform sampler2DArray atlas;
uniform sampler2DShadow shadowMap, movingShadowMap;
uniform float page;
in vec3 vShade, vSun, vShadow;
in vec2 vUv;
layout(location = 0) out vec4 pixel;
#ifdef KEPT
layout(location = 1) out vec4 sunlit;
layout(location = 2) out uvec4 place;
#endif
void main() {
  float lit = 1.0;
#if SHADOW_SAMPLES > 0
  lit = Lit(shadowMap, vShadow);
#if !defined(KEPT) && !defined(ONE_MAP)
  lit *= Lit(movingShadowMap, vShadow);
#endif
  lit = Faded(lit, vShadow);
#endif
  vec3 texel = vec3(1.0);
#ifdef TEXTURED
  vec4 sampled = texture(atlas, vec3(vUv, page));
  if (sampled.a < 0.5) discard;
  texel = sampled.rgb / sampled.a;
#endif
  pixel = vec4((vShade + vSun * lit) * texel, 1.0);
#ifdef KEPT
  vec3 shade = vShade * texel;
  vec3 whole = shade + vSun * lit * texel;
  vec3 past = clamp(whole - 1.0, 0.0, 1.0);
  uvec2 pastBytes = uvec2(round(past.yz * 255.0));
  sunlit = vec4(min(whole, 1.0) - min(shade, 1.0), past.x);
  place = uvec4(uvec3(round(clamp(vShadow, 0.0, 1.0) * 65535.0)), pastBytes.x << 8u | pastBytes.y);
#endif
})";

// How much of the kept layer's colour the moving shadows take away, for blending to subtract, at each pixel's place in
// the shadow map as the kept layer gives it. A place that was clamped to the map's edge lies where shadows fade out.
// Of a channel that the sun drove past full, the shadow first takes away what went past, which never showed. The place
// is read whole: at the default precision of integers it would lose its low bits.
inline constexpr std::string_view kKeptFragment = R"(
uniform sampler2D keptSunlit;
uniform usampler2D keptPlace;
uniform sampler2DShadow movingShadowMap;
out vec4 pixel;
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  highp uvec4 place = texelFetch(keptPlace, at, 0);
  vec3 inMap = vec3(place.xyz) / 65535.0;
  float lit = Faded(Lit(movingShadowMap, inMap), inMap);
  vec4 shown = texelFetch(keptSunlit, at, 0);
  vec3 past = vec3(shown.a, vec2(place.w >> 8u, place.w & 255u) / 255.0);
  pixel = vec4(max(shown.rgb - (shown.rgb + past) * lit, 0.0), 0.0);
})";

// Over each tile of SIDE pixels square of the kept layer, from the pixels that the sun lights: the least and the most
// of their places in the shadow map, as the moving shadows look them up, each to 16 bits in two bytes. A tile without
// them gets its least above its most.
inline constexpr std::string_view kSunlitTilesFragment = R"(
uniform sampler2D keptSunlit;
uniform usampler2D keptPlace;
layout(location = 0) out vec4 least;
layout(location = 1) out vec4 most;
layout(location = 2) out vec4 farthest;
vec2 Bytes(uint steps) { return vec2(float(steps >> 8u), float(steps & 255u)) / 255.0; }
void main() {
  ivec2 size = textureSize(keptPlace, 0);
  ivec2 first = ivec2(gl_FragCoord.xy) * SIDE;
  uvec3 low = uvec3(65535u);
  uvec3 high = uvec3(0u);
  bool any = false;
  for (int y = 0; y < SIDE; ++y) {
    for (int x = 0; x < SIDE; ++x) {
      ivec2 at = min(first + ivec2(x, y), size - 1);
      if (dot(texelFetch(keptSunlit, at, 0).rgb, vec3(1.0)) <= 0.0) continue;
      uvec3 place = texelFetch(keptPlace, at, 0).xyz;
      low = min(low, place);
      high = max(high, place);
      any = true;
    }
  }
  if (!any) {
    least = vec4(1.0);
    most = vec4(0.0);
    farthest = vec4(0.0);
    return;
  }
  least = vec4(Bytes(low.x), Bytes(low.y));
  most = vec4(Bytes(high.x), Bytes(high.y));
  farthest = vec4(Bytes(high.z), 0.0, 0.0);
})";

inline constexpr std::string_view kDepthVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in float joint;
uniform mat4 models[JOINTS], toShadow;
void main() { gl_Position = toShadow * (models[JOINTS > 1 ? int(joint) : 0] * vec4(position, 1.0)); })";

inline constexpr std::string_view kDepthFragment = "void main() {}";

// Over each cell of CELL texels square of the map of what stands still, read without comparing, the farthest depth
// drawn there, rounded up to a whole step of the map's 16 bits and written as two bytes.
inline constexpr std::string_view kFarthestFragment = R"(
uniform sampler2D layer;
out vec4 pixel;
void main() {
  ivec2 first = ivec2(gl_FragCoord.xy) * CELL;
  float farthest = 0.0;
  for (int y = 0; y < CELL; ++y) {
    for (int x = 0; x < CELL; ++x) farthest = max(farthest, texelFetch(layer, first + ivec2(x, y), 0).r);
  }
  uint steps = uint(ceil(farthest * 65535.0));
  pixel = vec4(float(steps >> 8u), float(steps & 255u), 0.0, 0.0) / 255.0;
})";

// One triangle over the whole viewport.
inline constexpr std::string_view kLayerVertex = R"(
out vec2 vUv;
void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

// Corners of boxes in clip space, with the same `vUv` as the layer triangle gives.
inline constexpr std::string_view kBoxesVertex = R"(
layout(location = 0) in vec2 corner;
out vec2 vUv;
void main() {
  vUv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
})";

inline constexpr std::string_view kLayerFragment = R"(
uniform sampler2D layer;
in vec2 vUv;
out vec4 pixel;
void main() { pixel = texture(layer, vUv); })";

// Blends along the stair steps at the edges of meshes, over the layer triangle: multisampling would cost a software
// rasteriser half again the frame. The blend reaches two pixels at most, so faces and thin rods keep their shape.
inline constexpr std::string_view kSmoothFragment = R"(
uniform sampler2D layer;
uniform vec2 texel;
in vec2 vUv;
out vec4 pixel;
float Luma(vec4 c) { return dot(c.rgb, vec3(0.299, 0.587, 0.114)); }
// The pixels around are fetched whole, which costs a software rasteriser less than filtering at their centres.
float LumaAt(ivec2 at, ivec2 last) { return Luma(texelFetch(layer, clamp(at, ivec2(0), last), 0)); }
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(layer, 0) - 1;
  float nw = LumaAt(at + ivec2(-1, -1), last);
  float ne = LumaAt(at + ivec2(1, -1), last);
  float sw = LumaAt(at + ivec2(-1, 1), last);
  float se = LumaAt(at + ivec2(1, 1), last);
  float m = LumaAt(at, last);
  float lowest = min(m, min(min(nw, ne), min(sw, se)));
  float highest = max(m, max(max(nw, ne), max(sw, se)));
  vec2 along = vec2(sw + se - nw - ne, nw + sw - ne - se);
  float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + reduce), -2.0, 2.0) * texel;
  vec4 near = 0.5 * (texture(layer, vUv - along / 6.0) + texture(layer, vUv + along / 6.0));
  vec4 far = 0.5 * near + 0.25 * (texture(layer, vUv - along * 0.5) + texture(layer, vUv + along * 0.5));
  float farLuma = Luma(far);
  pixel = farLuma < lowest || farLuma > highest ? near : far;
})";

}  // namespace platform::shaders
