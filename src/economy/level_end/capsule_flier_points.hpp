// Where a perk's reward flies at the end of a level.
#pragma once

#include "core/prelude.hpp"
#include "perks/perks.hpp"
#include "ui/frame/screen_points.hpp"

namespace game {

class Receiver;

struct CapsuleFlierPoints {
  PointTag _tag = PointTag::EMPTY;
  PERKS _perk = PERKS::PERK_UNKNOWN;
  // None for a multiplier, which feeds no counter.
  Ref<Receiver> _receiver;
};

// The node at that point, which must be listed.
inline Node& PointAt(const ScreenPoints& points, PointTag tag) {
  Ref<Node> found;
  points.GetPoint(tag, [&found](const ScreenPoint& point) { found = point._point; });
  return *found;
}

}  // namespace game
