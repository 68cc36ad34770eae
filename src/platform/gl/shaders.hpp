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

// SHADOW_SAMPLES is 0, 2 or 4. Shadows fade out toward the edge of their map.
inline constexpr std::string_view kMeshFragment = R"(
uniform sampler2DArray atlas;
uniform sampler2DShadow shadowMap;
uniform vec2 softness;
uniform float page;
in vec3 vShade, vSun, vShadow;
in vec2 vUv;
out vec4 pixel;
void main() {
  float lit = 1.0;
#if SHADOW_SAMPLES > 0
  vec3 a = vec3(softness, 0.0);
  lit = texture(shadowMap, vShadow + a) + texture(shadowMap, vShadow - a);
#if SHADOW_SAMPLES > 2
  vec3 b = vec3(-a.y, a.x, 0.0);
  lit += texture(shadowMap, vShadow + b) + texture(shadowMap, vShadow - b);
#endif
  lit /= float(SHADOW_SAMPLES);
  vec2 fromCentre = abs(vShadow.xy - 0.5);
  lit = max(lit, clamp((max(fromCentre.x, fromCentre.y) - 0.47) * 40.0, 0.0, 1.0));
#endif
  pixel = vec4(vShade + vSun * lit, 1.0);
#ifdef TEXTURED
  vec4 texel = texture(atlas, vec3(vUv, page));
  if (texel.a < 0.5) discard;
  pixel.rgb *= texel.rgb / texel.a;
#endif
})";

inline constexpr std::string_view kDepthVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in float joint;
uniform mat4 models[JOINTS], toShadow;
void main() { gl_Position = toShadow * (models[JOINTS > 1 ? int(joint) : 0] * vec4(position, 1.0)); })";

inline constexpr std::string_view kDepthFragment = "void main() {}";

// One triangle over the whole viewport.
inline constexpr std::string_view kLayerVertex = R"(
out vec2 vUv;
void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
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
void main() {
  float nw = Luma(texture(layer, vUv + vec2(-1.0, -1.0) * texel));
  float ne = Luma(texture(layer, vUv + vec2(1.0, -1.0) * texel));
  float sw = Luma(texture(layer, vUv + vec2(-1.0, 1.0) * texel));
  float se = Luma(texture(layer, vUv + vec2(1.0, 1.0) * texel));
  float m = Luma(texture(layer, vUv));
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
