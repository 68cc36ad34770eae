"""Measuring and editing sound, held as arrays of interleaved stereo floats."""

import math
from array import array
from operator import add, mul

# The engine's audio_clip.hpp plays at the same rate.
RATE = 44100

# The K-weighting of ITU-R BS.1770 at this rate: a shelf, then a high-pass, each as (b0, b1, b2, a1, a2).
K_WEIGHTING = ((1.53084, -2.65098, 1.16908, -1.66366, 0.71260), (1.0, -2.0, 1.0, -1.98917, 0.98920))


def silence(frames):
    return array("f", bytes(8 * frames))


def gain_of(decibels):
    return 10 ** (decibels / 20)


def scaled(samples, gain):
    return array("f", map(gain.__mul__, samples))


def add_into(mix, samples, frame=0, gain=1.0):
    span = slice(2 * frame, 2 * frame + len(samples))
    mix[span] = array("f", map(add, mix[span], map(gain.__mul__, samples)))


def peak(samples):
    return max(max(samples), -min(samples))


def fade_out(samples, end, frames):
    for left in range(frames):
        gain = math.sin(math.pi / 2 * left / frames) ** 2
        samples[2 * (end - left) - 1] *= gain
        samples[2 * (end - left) - 2] *= gain


def weighted_power(samples):
    total = 0
    for channel in (samples[0::2], samples[1::2]):
        for b0, b1, b2, a1, a2 in K_WEIGHTING:
            filtered, z1, z2 = [], 0, 0
            for x in channel:
                y = b0 * x + z1
                z1, z2 = b1 * x - a1 * y + z2, b2 * x - a2 * y
                filtered.append(y)
            channel = filtered
        total += sum(map(mul, channel, channel))
    return total / (len(samples) / 2)


def to_lufs(power):
    return 10 * math.log10(max(power, 1e-20)) - 0.691


def loudest_moment(samples):
    """In LUFS, over the fifth of a second with the most energy: about how loud a short sound seems."""
    hop, hops = RATE // 10, 4
    squares = list(map(mul, samples, samples))
    energies = [sum(squares[at:at + hop]) for at in range(0, len(squares), hop)]
    best = max(range(len(energies)), key=lambda first: sum(energies[first:first + hops]))
    window = samples[best * hop:(best + hops) * hop]
    return to_lufs(weighted_power(window) * len(window) / (hop * hops))


def overall_loudness(samples):
    """In LUFS, leaving out the quiet stretches. Estimated from blocks spread over those that are not silent."""
    block, most_blocks = 2 * (RATE * 3 // 10), 48
    levels = {at: peak(samples[at:at + block:61]) for at in range(0, len(samples) - block, block)}
    audible = max(levels.values()) * gain_of(-30)
    starts = [at for at, level in levels.items() if level >= audible]
    count = min(most_blocks, len(starts))
    chosen = [starts[index * len(starts) // count] for index in range(count)]
    powers = [weighted_power(samples[at:at + block]) for at in chosen]
    gate = sum(powers) / len(powers) / 10
    loud = [power for power in powers if power >= gate]
    return to_lufs(sum(loud) / len(loud))
