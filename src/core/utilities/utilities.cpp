/*
 * Gathers helpers for motion, waiting, text and scene nodes that keep no state between calls. The
 * routines spread their work over frames, while the plain functions finish before they return.
 */
#include "core/utilities/utilities.hpp"

#include <cctype>
#include <fmt/format.h>

#include "core/time/time_utils.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/clock.hpp"

namespace game::Utilities {

float EaseInBack(float start, float end, float value) {
  // Unclamped, so that the curve may dip behind the start before it heads for the end.
  return start + (end - start) * Easing(ease::InBack{}).Unclamped(value);
}

Routine ToColor(Ref<SpriteRenderer> sprite, Color to, float duration) {
  const Color from = sprite->color;
  // The sprite may be destroyed during a wait, so the reference is tested again before each write.
  for (float t = 0; t < 1 && sprite;) {
    // A duration of 0 or less jumps to the end and avoids the division.
    t = duration > 0 ? std::min(t + clocks::Delta() / duration, 1.0f) : 1;
    // The last step writes the target itself, so rounding leaves no trace.
    sprite->color = t < 1 ? from + (to - from) * t : to;
    co_await EndOfFrame();
  }
}

Routine Wait(float delay, Action callback) {
  co_await Seconds(delay);
  if (callback) callback();
}

RoutineHandle Wait(Component& host, float delay, Action callback) {
  // With a host that is not live, the handle is empty and the callback is dropped.
  return host.IsLive() ? host.StartRoutine(Wait(delay, std::move(callback))) : RoutineHandle();
}

std::string ConvertStringStyle(std::string_view text, TEXT_STYLE style) {
  std::string styled(text);
  if (style == TEXT_STYLE::DEFAULT) return styled;
  for (std::size_t i = 0; i < styled.size(); ++i) {
    // "PLAY on" becomes "Play on" as SENTENCE and "Play On" as TITLE, where only a space starts a
    // new word.
    const bool upper = style == TEXT_STYLE::UPPERCASE || (style == TEXT_STYLE::SENTENCE && i == 0) ||
                       (style == TEXT_STYLE::TITLE && (i == 0 || text[i - 1] == ' '));
    // The C functions need an unsigned char value; a negative char would be undefined behaviour.
    const auto letter = static_cast<unsigned char>(text[i]);
    styled[i] = static_cast<char>(upper ? std::toupper(letter) : std::tolower(letter));
  }
  return styled;
}

std::string ConvertTimeToReadable(float cooldown) {
  // Fractions are dropped, so 65.9 reads 1:05. Minutes run on past an hour: 3600 reads 60:00.
  const auto seconds = static_cast<std::int64_t>(std::max(cooldown, 0.0f));
  return fmt::format("{}:{:02}", seconds / TimeUtils::SecondsInMinute, seconds % TimeUtils::SecondsInMinute);
}

std::string DebugSelfInfo(const Component& perkEffect) { return perkEffect.node().name; }

void DetachParticles(Node& root) {
  for (const auto& particles : root.GetAllInChildren<ParticleSystem>()) {
    // Keeping the world placement stops the effect from jumping when its parent changes.
    if (particles->node().IsActive()) particles->node().SetParent(nullptr, KeepWorld::Yes);
  }
}

// Adds whole batches, so the target may pass the count: from empty, 3 pictures and a count of 7
// give 9. An empty source adds nothing.
void PopulateImagesListUntilCount(std::vector<Picture>& target, const std::vector<Picture>& source, int count) {
  const std::vector<Picture> batch = source;  // The two may be one list.
  while (!batch.empty() && std::ssize(target) < count) target.insert(target.end(), batch.begin(), batch.end());
}

Vec2 BezierControlPoint(Vec2 start, Vec2 end, float offset) {
  return (start + end) / 2.0f + Vec2(rng::Range(0, 2) == 1 ? offset : -offset, 0);
}

Vec2 Bezier2(Vec2 start, Vec2 control, Vec2 end, float t) {
  // At t = 0.5 this is a quarter of each end plus half the control point.
  return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
}

}  // namespace game::Utilities
