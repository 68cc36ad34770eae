"""Reads a .score file into pieces: layers of notes or shaped noise, and how they become one clip."""

import random
from dataclasses import dataclass, field

from instruments import DRUM_BANK, INSTRUMENTS
from notation import Chord, Note, key_of, lay_out, sound_step
from samples import RATE

# Every option of each kind of line, with its default, whose type is the option's.
PLACING = {"level": 0.0, "pan": 0.0}
PLAYING = PLACING | {"reverb": 0.3, "velocity": 84.0}
SHAPING = PLACING | {"at": [0.0], "length": 0.2, "hertz": [1000.0], "attack": 0.004, "release": 0.0,
                     "flutter": [0.0, 0.0]}
OPTIONS = {
    "sound": {"loudness": -18.0, "length": 1.4, "loop": 0.0},
    "tune": {"loudness": -19.0, "tempo": 100.0, "beats": 4.0, "swing": 0.5, "pickup": 0.0, "tail": 2.5, "form": ""},
    "notes": PLAYING | {"at": [0.0], "step": 0.06, "ring": 0.4},
    "noise": SHAPING | {"q": 1.0, "grains": 0.0},
    "glide": SHAPING,
    "voice": PLAYING | {"lowest": "c3", "gate": 0.92, "strum": 0.0},
    "section": {"like": "", "then": ""},
}
# How far a played note's velocity strays, so that repeats do not sound mechanical.
LOOSENESS = 5


class ScoreError(Exception):
    pass


@dataclass
class Layer:
    """An instrument with its notes, or "noise" or "glide"."""
    source: str
    options: dict
    notes: list = field(default_factory=list)

    def is_played(self):
        return self.source in INSTRUMENTS

    def is_drums(self):
        return INSTRUMENTS[self.source][0] == DRUM_BANK


def read_options(kind, words):
    options = dict(OPTIONS[kind])
    for word in words:
        name, _, value = word.partition("=")
        if name not in options:
            raise ValueError(f'a {kind} has no option "{name}"')
        convert = type(options[name])
        options[name] = [float(each) for each in value.split(",")] if convert is list else convert(value)
    return options


def played_layer(instrument, options):
    if instrument not in INSTRUMENTS:
        raise ValueError(f'there is no instrument "{instrument}"')
    return Layer(instrument, options)


class Piece:
    """After `finish`: `frames` are rendered; those past `loop_frames`, if it is set, wrap round to the start."""

    def __init__(self, name, options):
        self.name, self.options = name, options
        self.layers, self.sections = [], []
        self.frames = self.loop_frames = 0

    def is_one_shot(self):
        return not self.loop_frames and not self.sections


class Sound(Piece):
    LOOP_TAIL = 4

    def read(self, first, words):
        if first in ("noise", "glide"):
            self.layers.append(Layer(first, read_options(first, words)))
            return
        if ":" not in words:
            raise ValueError('a ":" must come before the notes')
        colon = words.index(":")
        layer = played_layer(first, read_options("notes", words[:colon]))
        options, written = layer.options, words[colon + 1:]
        for step in lay_out((at, options["step"] * len(written), written) for at in options["at"]):
            keys, accent = sound_step(step.text, layer.is_drums())
            layer.notes += [Note(step.start, step.length + options["ring"], key, options["velocity"] + accent)
                            for key in keys]
        self.layers.append(layer)

    def finish(self):
        loop = self.options["loop"]
        self.loop_frames = round(loop * RATE)
        self.frames = round((loop + self.LOOP_TAIL if loop else self.options["length"]) * RATE)


class Tune(Piece):
    """With a form, a loop of its sections in that order. Without, each section apart, with its pickup and tail."""

    def __init__(self, name, options):
        super().__init__(name, options)
        self.voices, self.written, self.links = {}, {}, {}
        # Lines before the first section hold for every section that does not replace them.
        self.lines = self.defaults = {}
        self.replaced = set()
        self.beat = 60 / options["tempo"]

    def read(self, first, words):
        if first == "voice":
            self.voices[words[0]] = played_layer(words[1], read_options("voice", words[2:]))
        elif first == "section":
            options = read_options("section", words[1:])
            self.lines = self.written[words[0]] = dict(self.find(options["like"]) if options["like"] else self.defaults)
            self.links[words[0]] = options["then"]
            self.replaced = set()
        elif first == "chords" or first in self.voices:
            earlier = self.lines[first] + " | " if first in self.replaced else ""
            self.lines[first] = earlier + " ".join(words)
            self.replaced.add(first)
        else:
            raise ValueError(f'there is no voice "{first}"')

    def find(self, section):
        if section not in self.written:
            raise ValueError(f'there is no section "{section}"')
        return self.written[section]

    def finish(self):
        self.layers = list(self.voices.values())
        tail, pickup = round(self.options["tail"] * RATE), round(self.options["pickup"] * self.beat * RATE)
        if self.options["form"]:
            for section in self.options["form"].split(","):
                self.loop_frames += self.place(self.find(section), self.loop_frames)
            self.frames = self.loop_frames + tail
            return
        for name, lines in self.written.items():
            if self.links[name]:
                self.find(self.links[name])
            start = self.frames + pickup
            end = start + self.place(lines, start)
            self.sections.append({"name": name, "intro": self.frames, "start": start, "end": end, "stop": end + tail,
                                  "linkedSection": self.links[name]})
            self.frames = end + tail

    def place(self, lines, downbeat):
        """Adds a section's notes to the voices and returns its length in frames."""
        beats, pickup = self.options["beats"], self.options["pickup"]
        if "chords" not in lines:
            raise ValueError("a section has no chords")
        harmony = [[Chord(name) for name in bar.split()] for bar in lines["chords"].split("|")]
        for name, voice in self.voices.items():
            lead_in, _, main = lines.get(name, ".").rpartition("||")
            bars = [bar.split() for bar in main.split("|")]
            if len(harmony) % len(bars):
                raise ValueError(f'{len(bars)} bars of "{name}" do not fill {len(harmony)} bars of chords')
            timed = [(index * beats, beats, bars[index % len(bars)]) for index in range(len(harmony))]
            for step in lay_out([(-pickup, pickup, lead_in.split())] + timed):
                bar, within = divmod(max(0, step.start) / beats + 1e-6, 1)
                chords = harmony[int(bar)]
                self.strike(voice, step, chords[int(within * len(chords))], downbeat / RATE)
        return round(len(harmony) * beats * self.beat * RATE)

    def strike(self, voice, step, chord, downbeat):
        options = voice.options
        keys, accent = sound_step(step.text, voice.is_drums(), chord, key_of(options["lowest"]))
        start = self.seconds(step.start)
        length = (self.seconds(step.start + step.length) - start) * options["gate"]
        stray = random.Random(len(voice.notes)).uniform(-LOOSENESS, LOOSENESS)
        velocity = options["velocity"] + accent + stray - (0 if round(step.start, 3) % 1 == 0 else LOOSENESS)
        voice.notes += [Note(downbeat + start + index * options["strum"], length, key, velocity)
                        for index, key in enumerate(keys)]

    def seconds(self, beats):
        """Swing gives the first half of each beat more of its time."""
        whole, part = divmod(beats, 1)
        swing = self.options["swing"]
        return (whole + (2 * part * swing if part < 0.5 else 1 - 2 * (1 - part) * (1 - swing))) * self.beat


def read_score(path):
    pieces = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        first, *words = line.split() or ["#"]
        try:
            if first in ("sound", "tune"):
                pieces.append((Sound if first == "sound" else Tune)(words[0], read_options(first, words[1:])))
            elif not first.startswith("#"):
                pieces[-1].read(first, words)
        except ValueError as error:
            raise ScoreError(f"{path}:{number}: {error}") from error
        except IndexError as error:
            raise ScoreError(f"{path}:{number}: the line is incomplete, or belongs to no sound or tune") from error
    for piece in pieces:
        try:
            piece.finish()
        except ValueError as error:
            raise ScoreError(f"{path}: {piece.name}: {error}") from error
    return pieces
