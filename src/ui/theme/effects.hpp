// Reusable flourishes. Each is a new child node; the particle ones play whenever it is switched on.
#pragma once

#include "engine/widgets/image.hpp"
#include "ui/theme/palette.hpp"

namespace game::theme {

// Sizes are in the parent's units, so they also serve in the world.
// Stars that twinkle within a radius for as long as the node is active.
Ref<ParticleSystem> Sparkle(Node& parent, float radius, Color color = kWhite);
// One burst of stars.
Ref<ParticleSystem> SparkleBurst(Node& parent, float radius, Color color = kYellow);
// One cloud of smoke.
Ref<ParticleSystem> Puff(Node& parent, float radius, Color color = kWhite);
// One burst of paper, thrown upward to flutter down.
Ref<ParticleSystem> Confetti(Node& parent, float reach = 1200);
// A soft halo with slowly turning rays, to put behind a reward.
Ref<Image> Glow(Node& parent, const Place& place, Color color = kYellow);

}  // namespace game::theme
