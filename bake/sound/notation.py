"""Turns written bars and chord names into notes. docs/content.md describes the notation."""

import re
from dataclasses import dataclass

from instruments import DRUM_KEYS

LETTERS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "6": (0, 4, 7, 9), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11),
                "m7": (0, 3, 7, 10), "sus": (0, 5, 7)}
ACCENTS = {"!": 20, "?": -24}


@dataclass
class Note:
    start: float
    length: float
    key: int
    velocity: int


@dataclass
class Step:
    start: float
    length: float
    text: str


def key_of(name):
    match = re.fullmatch(r"([a-g])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f'"{name}" is not a note')
    return 12 * (int(match[3]) + 1) + LETTERS[match[1]] + ACCIDENTALS[match[2]]


class Chord:
    def __init__(self, name):
        match = re.fullmatch(r"([A-G])([#b]?)(.*)", name)
        if not match or match[3] not in CHORD_SHAPES:
            raise ValueError(f'"{name}" is not a chord')
        self.root = LETTERS[match[1].lower()] + ACCIDENTALS[match[2]]
        self.shape = CHORD_SHAPES[match[3]]

    def voiced(self, lowest):
        """Every note in the octave from `lowest`, which keeps successive chords close together."""
        return sorted(lowest + (self.root + interval - lowest) % 12 for interval in self.shape)

    def degree(self, text, lowest):
        third, fifth, *top = self.shape[1:]
        intervals = {"_5": fifth - 12, "1": 0, "3": third, "5": fifth, "6": 9, "7": top[0] if top else 12, "8": 12,
                     "10": third + 12, "12": fifth + 12}
        if text not in intervals:
            raise ValueError(f'"{text}" is not a degree of a chord')
        return lowest + (self.root - lowest) % 12 + intervals[text]


def lay_out(bars):
    """The steps of (start, length, words) bars. Words share a bar evenly, and commas split a word's share."""
    steps, held = [], None
    for start, length, words in bars:
        for index, word in enumerate(words):
            parts = word.split(",")
            for part_index, part in enumerate(parts):
                share = length / len(words) / len(parts)
                if part == "-" and held:
                    held.length += share
                elif part in "-.":
                    held = None
                else:
                    held = Step(start + index * length / len(words) + part_index * share, share, part)
                    steps.append(held)
    return steps


def sound_step(text, drums, chord=None, lowest=0):
    """The keys that one step strikes, and how much harder than usual."""
    accent = ACCENTS.get(text[-1], 0)
    keys = []
    for name in text.rstrip("".join(ACCENTS)).split("+"):
        if drums:
            if name not in DRUM_KEYS:
                raise ValueError(f'"{name}" is not a drum')
            keys.append(DRUM_KEYS[name])
        elif chord and name == "x":
            keys += chord.voiced(lowest)
        elif chord and name.lstrip("_").isdigit():
            keys.append(chord.degree(name, lowest))
        else:
            keys.append(key_of(name))
    return keys, accent
