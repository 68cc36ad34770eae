// Small helpers shared by the whole game.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/prelude.hpp"
#include "core/text/text_style.hpp"
#include "engine/scene/random.hpp"
#include "ui/effects/ease_utilities.hpp"

namespace game::Utilities {

// The everyday curves.

using EaseUtilities::EaseInCubic;
using EaseUtilities::EaseInExpo;
using EaseUtilities::EaseInOutCubic;
using EaseUtilities::EaseInOutQuad;
using EaseUtilities::EaseInQuad;
using EaseUtilities::EaseInQuart;
using EaseUtilities::EaseOutBack;
using EaseUtilities::EaseOutCubic;
using EaseUtilities::EaseOutExpo;
using EaseUtilities::EaseOutQuad;
using EaseUtilities::EaseOutQuart;
// With the usual overshoot, where that of `EaseUtilities` has a gentler one.
float EaseInBack(float start, float end, float value);

Routine ToColor(Ref<SpriteRenderer> sprite, Color to, float duration);
// In game time. The second does nothing unless the host is active and enabled.
Routine Wait(float delay, Action callback);
RoutineHandle Wait(Component& host, float delay, Action callback);

std::string ConvertStringStyle(std::string_view text, TEXT_STYLE style);
// "1:05"; a negative time shows as "0:00".
std::string ConvertTimeToReadable(float cooldown);
std::string DebugSelfInfo(const Component& perkEffect);

// Moves the subtree's active particle systems to the top level, so that they outlive it.
void DetachParticles(Node& root);
void PopulateImagesListUntilCount(std::vector<Picture>& target, const std::vector<Picture>& source, int count);

// The midpoint, pushed to the left or the right at random.
Vec2 BezierControlPoint(Vec2 start, Vec2 end, float offset);
Vec2 Bezier2(Vec2 start, Vec2 control, Vec2 end, float t);

// Never repeatable: a draw that must repeat uses `MatrixExtensions::ShuffleSeeded`.
template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(list.size()); i > 1; --i) std::swap(list[rng::Range(0, i)], list[i - 1]);
}

}  // namespace game::Utilities
