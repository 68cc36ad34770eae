/*
 * Turns the running clip and a playback time into values on nodes. Each update goes through
 * Advance, which moves the time, Pose, which works out a value for each binding, and Apply, which
 * writes it to the node. A binding joins one node and channel to a track. It outlives the clip
 * that made it, so that later clips still know the rest pose and the value last shown. Play and
 * the queue both enter through Start, which must rebind the tracks before it poses.
 */
#include "engine/motion/clip_player.hpp"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/clock.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"

namespace engine {
namespace {

// A canvas group wins over an image, and an image over a sprite. The pointer leads into the
// component, so it is fetched anew for each use and not stored.
float* AlphaOf(const Node& node) {
  if (const auto group = node.Get<CanvasGroup>()) return &group->alpha;
  if (const auto image = node.Get<Image>()) return &image->color.a;
  if (const auto sprite = node.Get<SpriteRenderer>()) return &sprite->color.a;
  return nullptr;
}

// Position and rotation give zero because their values are offsets from the rest pose kept in the
// binding; the other channels hold absolute values.
Vec3 RestValue(const Node& node, Channel channel) {
  if (channel == Channel::Scale) return node.localScale();
  if (channel == Channel::Active) return node.activeSelf() ? kOne : kZero;
  const float* alpha = channel == Channel::Alpha ? AlphaOf(node) : nullptr;
  return alpha ? Vec3(*alpha) : kZero;
}

}  // namespace

// Shared ownership lets a replaced clip play on to its end, since `_current` and `_queue` hold
// their own references.
void ClipPlayer::AddClip(KeyClip clip) {
  std::erase_if(_clips, [&clip](const auto& each) { return each->name == clip.name; });
  _clips.push_back(std::make_shared<const KeyClip>(std::move(clip)));
}

bool ClipPlayer::HasClip(std::string_view name) const {
  return std::ranges::any_of(_clips, [name](const auto& clip) { return clip->name == name; });
}

std::shared_ptr<const KeyClip> ClipPlayer::Find(std::string_view name) const {
  for (const auto& clip : _clips) {
    if (clip->name == name) return clip;
  }
  throw std::runtime_error(fmt::format("There is no clip \"{}\"", name));
}

float ClipPlayer::Length(std::string_view name) const { return Find(name)->Length(); }

void ClipPlayer::Play(std::string_view name, float blendSeconds) {
  // Looked up before the queue is cleared, so an unknown name throws and leaves the playback as it
  // was.
  auto clip = Find(name);
  _queue.clear();
  Start(std::move(clip), blendSeconds);
}

void ClipPlayer::Queue(std::string_view name) {
  if (!_playing) return Play(name);
  // The clip is settled now, not when its turn comes: replacing it later does not change what is
  // queued.
  _queue.push_back(Find(name));
}

void ClipPlayer::Stop() {
  _playing = false;
  _queue.clear();
}

void ClipPlayer::OnEnable() {
  if (!autoPlay.empty()) Play(autoPlay);
}

void ClipPlayer::OnUpdate() { Advance(clocks::Delta() * speed); }

// Values last shown become the start of the blend, so a clip that is cut short hands over without
// a jump.
void ClipPlayer::Start(std::shared_ptr<const KeyClip> clip, float blendSeconds) {
  _current = std::move(clip);
  _time = _blended = 0;
  _blendSeconds = blendSeconds;
  _playing = true;
  std::erase_if(_bindings, [](const Binding& binding) { return !binding.node; });
  for (Binding& binding : _bindings) {
    // The old pointer leads into the previous clip, which the assignment to `_current` may have
    // freed.
    binding.track = nullptr;
    binding.blendFrom = binding.value;
  }
  for (const KeyTrack& track : _current->tracks) Bind(track);
  Pose();
}

// A known node and channel keeps its first rest pose. If a node rested at x = 2 and a clip left it
// at 5, the next clip still counts from 2, so offsets do not pile up.
void ClipPlayer::Bind(const KeyTrack& track) {
  if (track.keys.empty()) return;
  for (Binding& binding : _bindings) {
    if (binding.name != track.node || binding.channel != track.channel) continue;
    binding.track = &track;
    return;
  }
  Node& top = root ? *root : node();
  const Ref<Node> target = track.node.empty() ? Ref<Node>(top) : top.Find(track.node);
  if (!target) return;
  const Vec3 rest = RestValue(*target, track.channel);
  _bindings.push_back(
      {track.node, track.channel, target, target->localPosition(), target->localRotation(), rest, rest, rest, &track});
}

void ClipPlayer::Advance(float seconds) {
  if (!_playing) return;
  // Holds the clip through this call, because hooks and cue listeners may start another one and
  // replace `_current`.
  const auto clip = _current;
  const float length = clip->Length();
  const float before = _time;
  const float after = _time + seconds;
  // A waiting clip lets a loop run out instead of wrapping. The check on the length keeps `fmod`
  // from dividing by zero.
  const bool wraps = after >= length && clip->loop && length > 0 && _queue.empty();
  _time = wraps ? std::fmod(after, length) : std::min(after, length);
  _playing = wraps || after < length;
  // Ending completes the blend, so the last pose is exactly the clip's own.
  _blended = _playing ? _blended + seconds : _blendSeconds;
  const float resumed = wraps ? _time : 0;
  Pose();
  if (!_playing && !_queue.empty()) {
    auto next = std::move(_queue.front());
    _queue.pop_front();
    Start(std::move(next), 0);
  }
  for (const KeyCue& cue : clip->cues) {
    // The range includes its start but not its end, so a cue on the border of two steps fires
    // once; the final step also takes cues at the very end. With length 2, a step from 1.9 to 2.2
    // wraps to 0.2 and fires cues from 1.9 on and those before 0.2.
    if ((cue.time >= before && (cue.time < after || after >= length)) || cue.time < resumed) cued(cue.name);
  }
}

void ClipPlayer::Pose() {
  const float weight = _blendSeconds > 0 ? ease::InOutSine(Clamp01(_blended / _blendSeconds)) : 1;
  // By index: switching a node on runs hooks, which may start another clip.
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    Binding& binding = _bindings[i];
    // Without a track, a binding moves just during a blend, and only until it is back at rest.
    if (!binding.track && (_blendSeconds <= 0 || binding.value == binding.rest)) continue;
    const Vec3 goal = binding.track ? binding.track->ValueAt(_time) : binding.rest;
    Vec3 gap = binding.blendFrom - goal;
    // Takes the shorter way round: from 350 to 10 degrees the gap of 340 becomes -20, so the blend
    // starts at -10, which is the same angle as 350.
    if (binding.channel == Channel::Rotation) gap -= 360.0f * glm::round(gap / 360.0f);
    binding.value = goal + gap * (1 - weight);
    if (binding.node) Apply(binding);
  }
}

void ClipPlayer::Apply(const Binding& binding) {
  Node& target = *binding.node;
  switch (binding.channel) {
    case Channel::Position:
      return target.SetLocalPosition(binding.restPosition + binding.value);
    case Channel::Rotation:
      return target.SetLocalRotation(binding.restRotation * FromEuler(binding.value));
    case Channel::Scale:
      return target.SetLocalScale(binding.value);
    case Channel::Alpha:
      if (float* alpha = AlphaOf(target)) *alpha = binding.value.x;
      return;
    case Channel::Active:
      return target.SetActive(binding.value.x > 0.5f);
  }
}

}  // namespace engine
