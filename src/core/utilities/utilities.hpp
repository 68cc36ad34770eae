// Small helpers shared by the whole game.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/prelude.hpp"
#include "core/text/text_style.hpp"
#include "engine/scene/random.hpp"

namespace game::Utilities {

// `value` runs from 0 to 1 and is not clamped.
float EaseInQuad(float start, float end, float value);
float EaseOutQuad(float start, float end, float value);
float EaseInOutQuad(float start, float end, float value);
float EaseInCubic(float start, float end, float value);
float EaseOutCubic(float start, float end, float value);
float EaseInOutCubic(float start, float end, float value);
float EaseInQuart(float start, float end, float value);
float EaseOutQuart(float start, float end, float value);
float EaseInBack(float start, float end, float value);
float EaseOutBack(float start, float end, float value);
float EaseInExpo(float start, float end, float value);
float EaseOutExpo(float start, float end, float value);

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
