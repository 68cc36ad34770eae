/*
 * Mixes voices into the buses of their groups, folds each bus into its parent and limits what
 * arrives at bus 0, the output. Groups, clips and voices are set up by the main thread; a block
 * then picks up the group count and the parameters through atomics. Clips stay at fixed addresses
 * in their map because voices point to them, and a ticket ties each `VoiceId` to one use of a
 * slot.
 */
#include "engine/sound/mixer.hpp"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/services/services.hpp"

namespace engine {

// The audio thread shares these values and must not wait for a lock.
static_assert(std::atomic<float>::is_always_lock_free && std::atomic<std::int64_t>::is_always_lock_free);

void Mixer::AddGroup(const MixerGroup& group) {
  if (_busCount == kMaxGroups) throw std::length_error("The mixer has no room for the group " + group.name);
  Bus& bus = _buses[_busCount];
  // The parent must exist already, so its index is lower than the child's. Both passes over the
  // buses in `MixBlock` rely on that order.
  bus.parent = FindGroup(group.parent);
  bus.name = group.name;
  bus.decibels = group.decibels;
  bus.lastGain = DecibelsToGain(group.decibels);
  const auto expose = [this](const std::string& name, std::atomic<float>& value) {
    // The pointer stays good because the buses sit in a fixed array. A name exposed twice leads to
    // the later group.
    if (!name.empty()) _parameters[name] = &value;
  };
  expose(group.volumeParameter, bus.decibels);
  expose(group.pitchParameter, bus.pitch);
  expose(group.cutoffParameter, bus.cutoff);
  // Last, since a block looks only at the buses below this count and must not meet one half
  // filled.
  ++_busCount;
}

int Mixer::FindGroup(std::string_view name) const {
  for (int i = 0; i < _busCount; ++i) {
    if (_buses[i].name == name) return i;
  }
  throw std::invalid_argument(fmt::format("The mixer has no group \"{}\"", name));
}

std::atomic<float>& Mixer::FindParameter(std::string_view name) const {
  const auto found = _parameters.find(name);
  if (found == _parameters.end()) throw std::invalid_argument(fmt::format("The mixer has no parameter \"{}\"", name));
  return *found->second;
}

const ClipData& Mixer::Load(const AudioClip& clip) {
  if (const auto found = _clips.find(clip.name()); found != _clips.end()) return found->second;
  const std::string path = fmt::format("audio/{}.ogg", clip.name());
  // If reading or decoding throws, no entry is left behind and the next call tries again.
  return _clips.try_emplace(clip.name(), path, _assets.Read(path)).first->second;
}

void Mixer::ForgetIdleStreams() {
  std::set<const ClipData*> inUse;
  for (Voice& voice : _voices) {
    if (voice.IsFree()) {
      // The stream reads from the clip's file, so it has to go before the clip is erased below.
      voice.ReleaseStream();
    } else {
      inUse.insert(voice.setup().clip);
    }
  }
  // Clips that were decoded whole stay.
  std::erase_if(_clips, [&](const auto& named) { return named.second.IsStreamed() && !inUse.contains(&named.second); });
}

AudioClip Mixer::AddClip(const std::string& name, ClipData data) {
  if (!_clips.try_emplace(name, std::move(data)).second) throw std::invalid_argument("There already is a clip " + name);
  return AudioClip(name);
}

std::size_t Mixer::DecodedBytes() const {
  std::size_t bytes = 0;
  for (const auto& [name, clip] : _clips) bytes += std::span(clip.samples()).size_bytes();
  return bytes;
}

// Rendering only marks a voice as free; its stream is released here, away from the audio thread.
// The free slot is sought before `MakeRoom`, because a voice that is told to stop still needs its
// own slot to fade out. With no slot left, nothing is stopped. A refusal returns ticket 0, which
// is never given to a voice.
VoiceId Mixer::Start(const VoiceSetup& setup) {
  for (Voice& voice : _voices) {
    if (voice.IsFree()) voice.ReleaseStream();
  }
  const auto slot = static_cast<int>(std::ranges::find_if(_voices, &Voice::IsFree) - _voices.begin());
  if (slot == kVoiceSlots || !MakeRoom(setup.priority)) return {};
  _voices[slot].Begin(setup);
  _tickets[slot] = ++_lastTicket;
  return {slot, _lastTicket};
}

// A larger number matters less. Among priorities 128, 200 and 200 the older 200 is the victim: a
// new voice of 200 or below replaces it, and one of 201 is refused.
bool Mixer::MakeRoom(int priority) {
  int playing = 0;
  int victim = -1;
  for (int slot = 0; slot < kVoiceSlots; ++slot) {
    if (!_voices[slot].IsPlaying()) continue;
    ++playing;
    // Of two that matter equally little, the older goes.
    const auto rank = [this](int each) { return std::pair(-_voices[each].setup().priority, _tickets[each]); };
    if (victim < 0 || rank(slot) < rank(victim)) victim = slot;
  }
  if (playing < kAudibleVoices) return true;
  if (_voices[victim].setup().priority < priority) return false;
  _voices[victim].Stop();
  return true;
}

Voice* Mixer::Playing(VoiceId id) {
  Voice& voice = _voices[id.slot];
  // A slot that has been reused carries a newer ticket, so an old id finds nothing.
  return _tickets[id.slot] == id.ticket && voice.IsPlaying() ? &voice : nullptr;
}

void Mixer::Render(std::span<float> stereo) {
  while (stereo.size() >= kChannels) {
    const std::size_t frames = std::min<std::size_t>(kBlockFrames, stereo.size() / kChannels);
    MixBlock(stereo.data(), static_cast<int>(frames));
    stereo = stereo.subspan(frames * kChannels);
  }
}

void Mixer::Skip(int frames) {
  if (frames > 0) MixBlock(nullptr, frames);
}

void Mixer::MixBlock(float* output, int frames) {
  // The count is read once, so the whole block works on the same buses even if a group is added
  // meanwhile.
  const std::span buses = std::span(_buses).first(_busCount);
  for (Bus& bus : buses.subspan(1)) {
    const Bus& parent = _buses[bus.parent];
    const float gain = DecibelsToGain(bus.decibels);
    // Keeps the gain current while nobody listens, so that the next rendered block does not glide
    // from an old one.
    if (!output) bus.lastGain = gain;
    bus.totalPitch = bus.pitch * parent.totalPitch;
    // A group just turned down to 0 stays open for one more block, in which it fades.
    bus.open = parent.open && (gain != 0 || bus.lastGain != 0);
  }
  if (output) {
    for (Bus& bus : buses) {
      std::fill_n(bus.mix.begin(), frames * kChannels, 0.0f);
      bus.heard = false;
    }
  }
  for (Voice& voice : _voices) {
    // A voice whose group was added since this block began waits for the next.
    if (voice.IsFree() || voice.setup().group >= std::ssize(buses)) continue;
    Bus& bus = buses[voice.setup().group];
    const bool listened = output && bus.open;
    bus.heard |= listened;
    voice.Render(listened ? bus.mix.data() : nullptr, _clock, frames, bus.totalPitch);
  }
  // After the voices, which need the clock of the block's first frame.
  _clock += frames;
  if (!output) return;

  // Parents come before their children.
  for (std::size_t i = buses.size() - 1; i > 0; --i) FoldIntoParent(buses[i], frames);
  const std::span mix = std::span(buses[0].mix).first(std::size_t{kChannels} * frames);
  _limiter.Process(mix);
  std::ranges::copy(mix, output);
}

void Mixer::FoldIntoParent(Bus& bus, int frames) {
  const float to = DecibelsToGain(bus.decibels);
  // Taken before the early return, so that a silent group still follows its volume.
  const float from = std::exchange(bus.lastGain, to);
  // Silence in, and a filter with nothing left ringing, add only zeros.
  if (!bus.heard && bus.lowPass.IsAtRest()) return;
  const std::span mix = std::span(bus.mix).first(std::size_t{kChannels} * frames);
  bus.lowPass.Process(mix, bus.cutoff);
  // The last frame lands on the new gain: from 1 to 0 over four frames gives 0.75, 0.5, 0.25 and
  // 0.
  const float step = (to - from) / static_cast<float>(frames);
  Bus& parent = _buses[bus.parent];
  parent.heard = true;
  // Two frames at a time, then the odd one.
  using Quad = float __attribute__((vector_size(16)));
  Quad count{1, 1, 2, 2};
  int frame = 0;
  for (; frame + 2 <= frames; frame += 2, count += 2) {
    Quad sum;
    Quad added;
    std::memcpy(&sum, &parent.mix[kChannels * frame], sizeof sum);
    std::memcpy(&added, &mix[kChannels * frame], sizeof added);
    sum += added * (from + step * count);
    std::memcpy(&parent.mix[kChannels * frame], &sum, sizeof sum);
  }
  if (frame < frames) {
    const float gain = from + step * static_cast<float>(frame + 1);
    parent.mix[kChannels * frame] += mix[kChannels * frame] * gain;
    parent.mix[kChannels * frame + 1] += mix[kChannels * frame + 1] * gain;
  }
}

}  // namespace engine
