"""Renders every .score under content/audio/ into Ogg clips in the assets' audio folder.

Usage: python3 bake/sound CONTENT ASSETS SOUND_FONT. A rendered score is kept in the user's cache folder, under the
hash of its text and of this program, so only what changed is rendered again.
"""

import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import synth
from samples import RATE, add_into, fade_out, gain_of, loudest_moment, overall_loudness, peak, scaled, silence
from score import ScoreError, read_score
from shapes import render_shape

# Leaves room for what the encoder adds.
PEAK_CEILING = gain_of(-2.5)
# A one-shot ends where it has fallen this far below its peak.
INAUDIBLE = gain_of(-48)
SILENT_LUFS = -80
QUALITY = "5"


def loudness(piece, samples):
    return loudest_moment(samples) if piece.is_one_shot() else overall_loudness(samples)


def mix_down(piece, played):
    """Each layer is measured and brought to its level, so a score's balance holds whatever the instrument."""
    mix = silence(piece.frames)
    for index, layer in enumerate(piece.layers):
        stem = next(played) if layer.is_played() else render_shape(layer, piece.frames, f"{piece.name} {index}")
        measured = loudness(piece, stem)
        if measured < SILENT_LUFS:
            raise ScoreError(f'{piece.name}: the layer "{layer.source}" is silent')
        add_into(mix, stem, gain=gain_of(layer.options["level"] - measured))
    return mix


def trim(piece, mix):
    if piece.loop_frames:
        add_into(mix, mix[2 * piece.loop_frames:])
        del mix[2 * piece.loop_frames:]
    for section in piece.sections:
        fade_out(mix, section["stop"], RATE // 2)
    if piece.is_one_shot():
        floor = peak(mix) * INAUDIBLE
        frames = next(index for index in reversed(range(len(mix))) if abs(mix[index]) > floor) // 2 + 1
        del mix[2 * frames:]
        fade_out(mix, frames, frames // 3)


def encode(samples, file):
    data = samples.tobytes()
    floats = struct.pack("<4sIHHIIHH", b"fmt ", 16, 3, 2, RATE, 8 * RATE, 8, 32)
    header = struct.pack("<4sI4s", b"RIFF", 36 + len(data), b"WAVE") + floats + struct.pack("<4sI", b"data", len(data))
    subprocess.run(["oggenc", "--quiet", "--quality", QUALITY, "--serial", "1", "--output", file, "-"],
                   input=header + data, check=True)


def render(score, kept, sound_font):
    pieces = read_score(score)
    layers = [(layer, piece.frames) for piece in pieces for layer in piece.layers if layer.is_played()]
    played = synth.play(layers, sound_font)
    with tempfile.TemporaryDirectory(dir=kept.parent) as scratch:
        folder = Path(scratch) / "clips"
        folder.mkdir()
        for piece in pieces:
            mix = mix_down(piece, played)
            trim(piece, mix)
            gain = min(gain_of(piece.options["loudness"] - loudness(piece, mix)), PEAK_CEILING / peak(mix))
            encode(scaled(mix, gain), folder / f"{piece.name}.ogg")
            if piece.sections:
                (folder / f"{piece.name}.sections.json").write_text(json.dumps(piece.sections))
        played.close()
        try:
            folder.rename(kept)
        except OSError:
            # Another build may have been quicker.
            if not kept.is_dir():
                raise


def cache_folder(assets):
    """The user's, so that every preset and checkout shares it; the build's own where that cannot be written."""
    shared = Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")) / "tilebelt" / "sound"
    for folder in (shared, assets.parent / "sound-cache"):
        try:
            folder.mkdir(parents=True, exist_ok=True)
        except OSError:
            continue
        if os.access(folder, os.W_OK):
            return folder
    raise OSError(f"cannot write to {assets.parent}")


def bake(content, assets, sound_font):
    program = b"".join(source.read_bytes() for source in sorted(Path(__file__).parent.glob("*.py")))
    recipe = program + str(sound_font.stat().st_size).encode()
    cache = cache_folder(assets)
    # Music takes longest, so it goes first.
    scores = sorted((content / "audio").rglob("*.score"), key=lambda each: (each.parent.name != "music", each))
    kept = {score: cache / hashlib.sha256(recipe + score.read_bytes()).hexdigest() for score in scores}
    missing = [score for score in scores if not kept[score].is_dir()]
    if missing:
        print(f"Rendering {len(missing)} scores", flush=True)
        with ProcessPoolExecutor(min(len(missing), len(os.sched_getaffinity(0)))) as pool:
            list(pool.map(render, missing, [kept[score] for score in missing], [sound_font] * len(missing)))

    sources = {}
    for score in scores:
        for clip in kept[score].iterdir():
            target = assets / score.parent.relative_to(content) / clip.name
            if sources.setdefault(target, clip) != clip:
                raise ScoreError(f'{score}: "{clip.stem}" is also in another score')
    for stale in set((assets / "audio").rglob("*.ogg")) - set(sources):
        stale.unlink()
    for target, clip in sources.items():
        if not target.exists() or target.read_bytes() != clip.read_bytes():
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(clip, target)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    try:
        bake(*(Path(argument).absolute() for argument in sys.argv[1:]))
    except (ScoreError, OSError, subprocess.CalledProcessError) as failure:
        sys.exit(f"error: {failure}")
