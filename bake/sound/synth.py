"""Plays layers of notes through FluidSynth. It is slow to start, so one run plays them all, one after another."""

import struct
import subprocess
import tempfile
from array import array

from instruments import INSTRUMENTS
from samples import RATE

# A tick is a frame, at the default two quarter notes a second.
TICKS_PER_QUARTER = RATE // 2
# Lets one layer's reverberation die before the next begins.
GAP_FRAMES = 2 * RATE
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
BANK, PAN, REVERB, CHORUS, ALL_SOUND_OFF = 0, 10, 91, 93, 120
SETTINGS = ("synth.dynamic-sample-loading=1", "synth.lock-memory=0", "synth.chorus.active=0", "synth.gain=0.5",
            "synth.reverb.room-size=0.5", "synth.reverb.damp=0.4", "synth.reverb.width=0.9", "synth.reverb.level=0.7")


def seven_bits(value):
    return max(0, min(127, round(value)))


def layer_events(layer, start, frames):
    channel = DRUM_CHANNEL if layer.is_drums() else 0
    bank, program = INSTRUMENTS[layer.source]
    setup = start - GAP_FRAMES // 2
    controls = {PAN: 64 + 63 * layer.options["pan"], REVERB: 127 * layer.options["reverb"], CHORUS: 0}
    if not layer.is_drums():
        controls[BANK] = bank
    for control, value in controls.items():
        yield setup, (CONTROL | channel, control, seven_bits(value))
    yield setup, (PROGRAM | channel, program)

    # Backwards, so that a note is let go before the same key is struck again.
    next_strike = {}
    for note in sorted(layer.notes, key=lambda each: -each.start):
        on = start + max(0, round(note.start * RATE))
        off = min(on + round(note.length * RATE), next_strike.get(note.key, start + frames) - 1)
        if off > on:
            next_strike[note.key] = on
            yield on, (NOTE_ON | channel, note.key, seven_bits(note.velocity))
            yield off, (NOTE_OFF | channel, note.key, 0)
    yield start + frames + GAP_FRAMES // 20, (CONTROL | channel, ALL_SOUND_OFF, 0)


def midi_file(events):
    track, now = bytearray(), 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        delta, now = tick - now, tick
        track += bytes(0x80 | (delta >> shift & 0x7F) for shift in (21, 14, 7) if delta >> shift)
        track += bytes((delta & 0x7F, *message))
    track += b"\x00\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_QUARTER) + b"MTrk" + struct.pack(">I", len(track)) + track


def play(layers, sound_font):
    """Yields the samples of each (layer, frames) in turn."""
    events, start = [], 0
    for layer, frames in layers:
        events += layer_events(layer, start + GAP_FRAMES, frames)
        start += GAP_FRAMES + frames
    with tempfile.NamedTemporaryFile(suffix=".mid") as midi:
        midi.write(midi_file(events))
        midi.flush()
        command = ["fluidsynth", "-niq", "-f", "/dev/null", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", "-"]
        command += [word for setting in SETTINGS for word in ("-o", setting)] + [sound_font, midi.name]
        with subprocess.Popen(command, stdout=subprocess.PIPE) as synth:
            try:
                for _, frames in layers:
                    synth.stdout.read(8 * GAP_FRAMES)
                    data = synth.stdout.read(8 * frames)
                    if len(data) < 8 * frames:
                        raise OSError("fluidsynth stopped early")
                    yield array("f", data)
            finally:
                synth.kill()
