/*
 * Works out one rope end afresh each frame. Both components add the frame time to an age of their
 * own and derive the line's length and the knot's alpha from it, so no animation has to be started
 * or stopped.
 */
#include "board/mods/link_render.hpp"

#include "board/mods/linked_tiles_mod.hpp"
#include "board/puzzle.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/clock.hpp"

namespace game {
namespace {

constexpr float kGrowthTime = 0.25f;
constexpr float kKnotDelay = 0.3f;
constexpr float kKnotFadeTime = 0.1f;
constexpr float kShadePerFrame = 0.1f;

}  // namespace

void LinkRender::OnLateUpdate() {
  _age += clocks::Delta();
  // A rope is strung only between tiles that have dropped into place.
  if (!Puzzle::isPuzzleSpawn) _age = std::min(_age, connectionDelay);
  _lineRenderer->points.clear();
  if (!_target || _age <= connectionDelay) return;
  const Vec3 own = node().position();
  const Vec3 middle = (own + _target->position()) / 2.0f;
  // At an age of 1.125 seconds this is 0.125 / 0.25, so the line has come half way to the middle.
  _lineRenderer->points = {own, Lerp(own, middle, Clamp01((_age - connectionDelay) / kGrowthTime))};
}

void LinkHeadRender::OnLateUpdate() {
  _age += clocks::Delta();
  if (_linkedTilesModView->IsTied()) {
    // Each frame closes a tenth of the remaining gap: 0, 0.1, 0.19. Once cut, the end keeps the
    // shade it had.
    _shade = Lerp(_shade, _linkedTilesModView->IsValid() ? transperant : solid, kShadePerFrame);
  }
  const float alpha = tileAlpha * Clamp01((_age - kKnotDelay) / kKnotFadeTime);
  _graphicRenderer->color.a = alpha;
  _vignetteRenderer->color.a = alpha * _shade;
}

}  // namespace game
