// Puts the audio service together from content/audio/.
#include "audio/ambient_sound_controller.hpp"
#include "audio/audio_manager.hpp"
#include "audio/music/dynamic_music_system.hpp"
#include "audio/the.hpp"
#include "engine/data/records.hpp"
#include "engine/sound/audio_source.hpp"

namespace engine {
// Sits in the engine namespace because Boost.Describe finds a description through the namespace of
// its type.
BOOST_DESCRIBE_STRUCT(MixerGroup, (), (name, parent, decibels, volumeParameter, pitchParameter, cutoffParameter))
}

namespace game {

// The content of puzzle_theme.json. The clip and the fade go to the music track, the lists to the
// switcher.
struct PuzzleThemeContent {
  AudioClip clip;
  float stopFadeDuration = 0;
  std::vector<std::string> sectionsListForStart;
  std::vector<std::string> sectionsToGoFromRestart;
  std::vector<std::string> sectionsToGoFromPaid;
  std::vector<Playlist> musicPlaylists;
};

BOOST_DESCRIBE_STRUCT(PuzzleThemeContent, (),
                      (clip, stopFadeDuration, sectionsListForStart, sectionsToGoFromRestart, sectionsToGoFromPaid,
                       musicPlaylists))
BOOST_DESCRIBE_STRUCT(Playlist, (), (name, sectionName))
BOOST_DESCRIBE_STRUCT(MusicSection, (), (name, intro, start, end, stop, linkedSection))
BOOST_DESCRIBE_STRUCT(SoundSettings3D, (), (dopplerLevel, spread, minDistance, maxDistance))
BOOST_DESCRIBE_STRUCT(SoundEffect, (),
                      (muted, mixerAttach, volume, minDelay, concurrentLimit, maxConcurrentSounds, sequentialResetTime,
                       mode, clips, looping, pitchRange, pitch, pitchSlider, playDelayed, playDelayedSlider, priority,
                       soundSettings3D))

namespace {

// Music is never the voice that gives way.
constexpr int kMusicPriority = 0;

// An effect takes the "default" rules with its own laid over them, and without clips plays the one of its name.
class EffectRules {
 public:
  // The member initialiser has loaded the file by now. This first Read lays the "default" entry
  // over a plain SoundEffect, and later reads start from the result.
  EffectRules() { _default = Read("default"); }

  SoundEffect Read(const std::string& name) {
    SoundEffect effect = _default;
    // Set before the effect's own rules are laid over it, so that clips named there take its
    // place. An effect "tap" without any would play "effects/tap".
    effect.clips = {AudioClip("effects/" + name)};
    // Extracting removes the entry, so what is left after the last Read are names that no effect
    // asked for. A second Read of one name would get only the defaults.
    if (const auto own = _unread.extract(name)) ReadInto(own.mapped(), effect, UnknownFields::Refuse);
    return effect;
  }
  void RefuseUnread() const {
    for (const auto& [name, rules] : _unread) rules.Fail("is not an effect");
  }

 private:
  std::map<std::string, Json> _unread = LoadRecord<std::map<std::string, Json>>("audio/effects.json");
  SoundEffect _default;
};

void ReadCatalogue(EffectRules& rules) {
// The list of sounds expands to pairs of a name and a member pointer, so the key in the file and
// the field it fills come from one identifier.
#define TILEBELT_SOUND_ENTRY(name) std::pair{#name, &Sounds::name},
  for (const auto& [name, field] :
       std::vector<std::pair<const char*, SoundEffect Sounds::*>>{TILEBELT_SOUNDS(TILEBELT_SOUND_ENTRY)}) {
    The::Sounds().*field = rules.Read(name);
  }
#undef TILEBELT_SOUND_ENTRY
}

Ref<AudioSource> AddLoop(Node& node, std::string group) {
  const auto source = node.Add<AudioSource>();
  source->group = std::move(group);
  source->loop = true;
  source->priority = kMusicPriority;
  return source;
}

void BuildPuzzleTheme(Node& node) {
  const auto content = LoadRecord<PuzzleThemeContent>("audio/puzzle_theme.json");
  const auto system = node.Add<DynamicMusicSystem>();
  // Needed before AddTrack, which gives the new track the group as it stands at that moment.
  system->outputAudioMixerGroup = "PuzzleTheme";
  MusicTrack& track = system->AddTrack(content.clip);
  // The bake works out where the sections lie.
  track.sections = LoadRecord<std::vector<MusicSection>>("audio/" + content.clip.name() + ".sections.json");
  track.stopFadeDuration = content.stopFadeDuration;

  MusicSwitcher& director = The::Switcher();
  // Until this is set, the switcher's mixer moves do nothing and return an empty tween.
  director.MusicSystem = system;
  director.sectionsListForStart = content.sectionsListForStart;
  director.sectionsToGoFromRestart = content.sectionsToGoFromRestart;
  director.sectionsToGoFromPaid = content.sectionsToGoFromPaid;
  director.musicPlaylists = content.musicPlaylists;
}

}  // namespace

Ref<AudioManager> BuildAudioManager() {
  // Returns before the mixer groups are added, so a second call does not add them again.
  if (AudioManager::Instance) return AudioManager::Instance;
  for (const MixerGroup& group : LoadRecord<std::vector<MixerGroup>>("audio/mixer.json")) {
    services().mixer.AddGroup(group);
  }
  EffectRules rules;
  ReadCatalogue(rules);
  // Read before RefuseUnread, which would otherwise fail on this entry because it is not in the
  // sound catalogue.
  const SoundEffect phrases = rules.Read("ambientPhrases");
  rules.RefuseUnread();

  return Build([&] {
    Node& root = Node::Create("AudioManager");
    Node& air = root.AddChild("Ambience");
    // The map switches it on.
    air.SetActive(false);
    const auto ambience =
        air.Add<AmbientSoundController>({.MainAmb = AddLoop(air, "Ambience"), .ambientPhrases = phrases});
    root.AddChild("Listener").Add<AudioListener>();
    BuildPuzzleTheme(root.AddChild("PuzzleTheme"));
    // Added after the ambience, since the manager's OnCreate sets the volume of both loops through
    // its parts.
    return root.Add<AudioManager>(
        {.music = AddLoop(root, "MainTheme"), .amb_snd_Cntrl = ambience, .sources = root.AddChild("AUDIO_SOURCES")});
  });
}

}  // namespace game
