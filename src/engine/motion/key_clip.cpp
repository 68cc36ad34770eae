/*
 * Reads clips from JSON and samples their tracks. `LoadClips` parses a file on first use and keeps
 * the result; below it, one reader per level handles clip, track, key and ease. The readers reject
 * tracks that are empty or out of order, and `ValueAt` and `Length` build on that order.
 */
#include "engine/motion/key_clip.hpp"

#include <algorithm>
#include <array>
#include <map>

#include "engine/data/json.hpp"
#include "engine/scene/global.hpp"
#include "engine/services/services.hpp"

namespace engine {
namespace {

// In the order of their enums.
constexpr std::array<std::string_view, 5> kChannels{"position", "rotation", "scale", "alpha", "active"};
// The position in the list is cast to `Easing::Side`, so the order must match the enum.
constexpr std::array<std::string_view, 3> kSides{"In", "Out", "InOut"};
constexpr std::array<std::string_view, 11> kShapes{"Linear", "Sine", "Quad", "Cubic",   "Quart", "Quint",
                                                   "Expo",   "Circ", "Back", "Elastic", "Bounce"};

Global<std::map<std::string, KeyClips>> loadedClips;

// Tries each side as a prefix and looks for the rest among the shapes. "InOutSine" first matches
// "In", but "OutSine" is no shape, so the loop goes on to "InOut" and finds "Sine".
Easing ReadEase(const Json& json) {
  const std::string_view name = json.AsString();
  if (name == kShapes.front()) return ease::Linear;
  for (std::size_t side = 0; side < kSides.size(); ++side) {
    if (!name.starts_with(kSides[side])) continue;
    const auto* const shape = std::ranges::find(kShapes, name.substr(kSides[side].size()));
    if (shape == kShapes.end()) continue;
    Easing easing{static_cast<Easing::Shape>(shape - kShapes.begin()), static_cast<Easing::Side>(side)};
    // The default strength is the overshoot of a back curve, which would make the waves too tall.
    if (easing.shape == Easing::Shape::Elastic) easing.strength = 1;
    return easing;
  }
  json.Fail("is not an ease");
}

// Accepts `[0.5, 2]`, where 2 fills all three components, or `[0.5, 1, 2, 3, "OutQuad"]`. The ease
// may stand anywhere among the numbers; if there are several, the last one counts.
Key ReadKey(const Json& json) {
  std::vector<float> numbers;
  Easing arrival = ease::InOutSine;
  for (const Json& item : json.Items()) {
    if (item.IsNumber()) {
      numbers.push_back(static_cast<float>(item.AsNumber()));
    } else {
      arrival = ReadEase(item);
    }
  }
  if (numbers.size() == 2) return {numbers[0], numbers[1], arrival};
  if (numbers.size() != 4) json.Fail("needs a time and one or three values");
  return {numbers[0], {numbers[1], numbers[2], numbers[3]}, arrival};
}

// Splits at the last dot, so node names may contain dots: "arm.left.rotation" is the rotation of
// "arm.left". A path without a dot is a channel of the player's own node.
KeyTrack ReadTrack(const std::string& path, const Json& json) {
  const std::size_t dot = path.rfind('.');
  const auto* const channel = std::ranges::find(kChannels, dot == std::string::npos ? path : path.substr(dot + 1));
  if (channel == kChannels.end()) json.Fail("names no channel");
  KeyTrack track{dot == std::string::npos ? "" : path.substr(0, dot),
                 static_cast<Channel>(channel - kChannels.begin())};
  for (const Json& key : json.Items()) track.keys.push_back(ReadKey(key));
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Key::time))
    json.Fail("needs keys in order of time");
  return track;
}

KeyClip ReadClip(std::string name, const Json& json) {
  KeyClip clip{.name = std::move(name)};
  for (const auto& [field, value] : json.Members()) {
    if (field == "loop") {
      clip.loop = value.AsBool();
    } else if (field == "tracks") {
      for (const auto& [path, keys] : value.Members()) clip.tracks.push_back(ReadTrack(path, keys));
    } else if (field == "cues") {
      for (const auto& [cue, time] : value.Members()) clip.cues.push_back({static_cast<float>(time.AsNumber()), cue});
    } else {
      value.Fail("is not a known field");
    }
  }
  return clip;
}

}  // namespace

// Needs at least one key and keys in order of time. Before the first key and after the last, their
// values hold. Of two keys at the same time the later one wins, which makes a jump; the divisor
// stays above zero because `next` lies strictly after `time`.
Vec3 KeyTrack::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return last.value + (next->value - last.value) * next->ease((time - last.time) / (next->time - last.time));
}

float KeyClip::Length() const {
  float length = 0;
  for (const KeyTrack& track : tracks) {
    if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
  }
  // A cue after the last key lengthens the clip, so it is still reached.
  for (const KeyCue& cue : cues) length = std::max(length, cue.time);
  return length;
}

const KeyClips& LoadClips(const std::string& name) {
  if (const auto found = loadedClips->find(name); found != loadedClips->end()) return found->second;
  const std::string path = "clips/" + name + ".json";
  KeyClips clips;
  for (const auto& [clipName, clip] : Json::Parse(services().assets.Read(path), path).Members()) {
    clips.push_back(std::make_shared<const KeyClip>(ReadClip(clipName, clip)));
  }
  // Stored only once the whole file has been read, so a failure leaves no half-filled entry. A
  // `std::map` keeps references to its entries valid while others are added.
  return (*loadedClips)[name] = std::move(clips);
}

}  // namespace engine
