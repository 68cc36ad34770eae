"""The layers that need no instrument: noise through a moving band-pass, and a gliding tone for pops and chirps."""

import math
import random
from array import array

from samples import RATE, add_into, silence

# The pitch and the envelope are worked out once for this many frames.
STRIDE = 8


def hertz_at(points, progress):
    index, within = divmod(progress * (len(points) - 1), 1)
    here, there = points[int(index)], points[min(int(index) + 1, len(points) - 1)]
    return here * (there / here) ** within


def envelope(options, time):
    """Rises, then dies away or, given a release, holds. Equal-power slopes let a bed overlap itself in a loop."""
    length, attack, release = options["length"], options["attack"], options["release"]
    if time < attack:
        level = math.sin(math.pi / 2 * time / attack)
    elif release:
        level = math.sin(math.pi / 2 * min(1, (length - time) / release))
    else:
        level = ((length - time) / (length - attack)) ** 3
    rate, depth = options["flutter"]
    return level * (1 - depth * math.sin(math.pi * rate * time) ** 2)


def course(options):
    """The pitch and the levels of each stride."""
    frames, before = int(options["length"] * RATE), 0
    for first in range(0, frames - STRIDE, STRIDE):
        level = envelope(options, (first + STRIDE) / RATE)
        yield (hertz_at(options["hertz"], first / frames),
               [before + (level - before) * index / STRIDE for index in range(STRIDE)])
        before = level


def noise(options, chance):
    damping, density = 1 / options["q"], options["grains"] / RATE
    samples, band_state, low_state = array("f"), 0, 0
    for hertz, levels in course(options):
        g = math.tan(math.pi * hertz / RATE)
        scale = 1 / (1 + g * (g + damping))
        for level in levels:
            source = chance() - 0.5 if not density or chance() < density else 0
            band = scale * (band_state + g * (source - low_state))
            low = low_state + g * band
            band_state, low_state = 2 * band - band_state, 2 * low - low_state
            # The low-pass output, leaning on the band: a plain band-pass leaves too much hiss above it.
            samples.append(level * (0.6 * band + 0.4 * low) / math.sqrt(g))
    return samples


def glide(options, _chance):
    samples, phase = array("f"), 0
    for hertz, levels in course(options):
        for level in levels:
            phase += 2 * math.pi * hertz / RATE
            samples.append(level * (math.sin(phase) + 0.18 * level * math.sin(2 * phase)))
    return samples


def render_shape(layer, frames, seed):
    options, chance = layer.options, random.Random(seed).random
    shape = noise if layer.source == "noise" else glide
    angle = (options["pan"] + 1) * math.pi / 4
    stem = silence(frames)
    for at in options["at"]:
        left = shape(options, chance)
        # A bed surrounds the listener; anything else comes from one place.
        right = shape(options, chance) if options["release"] else left
        stereo = silence(len(left))
        stereo[0::2] = array("f", map(math.cos(angle).__mul__, left))
        stereo[1::2] = array("f", map(math.sin(angle).__mul__, right))
        add_into(stem, stereo, round(at * RATE))
    return stem
