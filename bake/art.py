#!/usr/bin/env python3
"""Bakes content/ into an assets folder: copies the data files and the font, draws the pictures and lists them.

Usage: art.py CONTENT PACKAGES ASSETS CACHE. Only what changed is drawn or written again.
"""

import base64
import hashlib
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import cache
from pathlib import Path

# A page of the engine's atlas (atlas.hpp), less its margins.
LONGEST_SIDE = 2032

EMOJI_UNITS = 256
# For those that a model file names as "emoji/...".
NAMED_EMOJI_SCALE = 0.625
EMOJI_PACKAGE = "@iconify-json/fluent-emoji"
FONT_PACKAGE = "@expo-google-fonts/baloo-2"
FONT_FILES = {"fonts/text.ttf": "800ExtraBold/Baloo2_800ExtraBold.ttf", "fonts/LICENSE.txt": "LICENSE_FONT"}


class BakeError(Exception):
    pass


@dataclass
class Picture:
    name: str
    source: Path
    svg: str
    scale: float
    png: bytes = b""

    def pixels(self):
        return struct.unpack(">II", self.png[16:24])


def write_if_changed(path, data):
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as partial:
        partial.write(data)
    os.chmod(partial.name, 0o644)
    os.replace(partial.name, path)


def read_json(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except ValueError as error:
        raise BakeError(f"{path}: {error}") from error


class Emoji:
    """The package's drawings by name. Its index is large, so each drawing is kept on its own once it was needed."""

    def __init__(self, packages, cache_folder):
        self.folder = packages / EMOJI_PACKAGE
        self.cache_folder = cache_folder / ("emoji-" + read_json(self.folder / "package.json")["version"])

    @cache
    def index(self):
        return read_json(self.folder / "icons.json")

    def svg(self, name, asked_by):
        kept = self.cache_folder / f"{name}.svg"
        if not kept.exists():
            index = self.index()
            icon = index["icons"].get(index.get("aliases", {}).get(name, {}).get("parent", name))
            if icon is None:
                raise BakeError(f'{asked_by}: there is no emoji "{name}"')
            width, height = (icon.get(side, index[side]) for side in ("width", "height"))
            write_if_changed(kept, (f'<svg xmlns="http://www.w3.org/2000/svg" width="{EMOJI_UNITS}" '
                                    f'height="{EMOJI_UNITS}" viewBox="0 0 {width} {height}">{icon["body"]}</svg>').encode())
        return kept.read_text(encoding="utf-8")

    def expand(self, svg, asked_by):
        """Puts the drawings in the place of href="emoji:name"."""
        def inline(match):
            return f'href="data:image/svg+xml;base64,{base64.b64encode(self.svg(match[1], asked_by).encode()).decode()}"'
        return re.sub(r'href="emoji:([a-z0-9-]+)"', inline, svg)


def settings_of(folder, art):
    """The nearest bake.json. Its "scale" is the pixels for each unit of a drawing."""
    for each in (folder, *folder.parents):
        if (each / "bake.json").exists():
            return read_json(each / "bake.json")
        if each == art:
            break
    return {"scale": 1}


def outlined(svg, colour):
    """An emoji, shrunk to make room for a line around its silhouette."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{EMOJI_UNITS}" height="{EMOJI_UNITS}">'
            '<filter id="outline" filterUnits="userSpaceOnUse" x="0" y="0" width="100%" height="100%">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="3"/>'
            '<feComponentTransfer result="grown"><feFuncA type="linear" slope="12" intercept="-0.4"/></feComponentTransfer>'
            f'<feFlood flood-color="{colour}"/><feComposite in2="grown" operator="in" result="line"/>'
            '<feMerge><feMergeNode in="line"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
            f'<g filter="url(#outline)"><g transform="translate(2.5 2.5) scale(0.98)">{svg}</g></g></svg>')


def find_pictures(content, emoji):
    art = content / "art"
    pictures = {}

    def add(source, stem, svg):
        name = (source.parent / stem).relative_to(art).as_posix()
        if name in pictures:
            raise BakeError(f'{source}: "{name}" is also in {pictures[name].source}')
        pictures[name] = Picture(name, source, svg, float(settings_of(source.parent, art)["scale"]))

    for source in sorted(art.rglob("*.svg")):
        add(source, source.stem, emoji.expand(source.read_text(encoding="utf-8"), source))
    for source in sorted(art.rglob("emoji.json")):
        outline = settings_of(source.parent, art).get("outline")
        for stem, name in read_json(source).items():
            svg = emoji.svg(name, source)
            add(source, stem, outlined(svg, outline) if outline else svg)
    for source in sorted(content.rglob("*.txt")):
        for name in re.findall(r'"emoji/([a-z0-9-]+)"', source.read_text(encoding="utf-8")):
            pictures[f"emoji/{name}"] = Picture(f"emoji/{name}", source, emoji.svg(name, source), NAMED_EMOJI_SCALE)
    return list(pictures.values())


def draw(picture, cache_folder):
    kept = cache_folder / (hashlib.sha256(f"{picture.scale} {picture.svg}".encode()).hexdigest() + ".png")
    if not kept.exists():
        run = subprocess.run(["rsvg-convert", f"--zoom={picture.scale}"], input=picture.svg.encode(), capture_output=True)
        if run.returncode != 0:
            raise BakeError(f"{picture.source}: {run.stderr.decode().strip()}")
        write_if_changed(kept, run.stdout)
    picture.png = kept.read_bytes()
    if max(picture.pixels()) > LONGEST_SIDE:
        raise BakeError(f"{picture.source}: {picture.pixels()} pixels do not fit an atlas page; "
                        'lower the "scale" in the folder\'s bake.json')


def bake(content, packages, assets, cache_folder):
    art = content / "art"
    files = {path: (packages / FONT_PACKAGE / source).read_bytes() for path, source in FONT_FILES.items()}
    for source in content.rglob("*"):
        if source.suffix in (".json", ".txt") and art not in source.parents:
            files[source.relative_to(content).as_posix()] = source.read_bytes()

    pictures = find_pictures(content, Emoji(packages, cache_folder))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda picture: draw(picture, cache_folder), pictures))
    files.update({f"art/{picture.name}.png": picture.png for picture in pictures})
    index = {picture.name: [*picture.pixels(), picture.scale] for picture in pictures}
    files["art/pictures.json"] = json.dumps(index, sort_keys=True).encode()

    # Other rules write to the assets too, so only files of an earlier run of this one are removed.
    manifest = assets.parent / "baked-art.json"
    for stale in set(read_json(manifest) if manifest.exists() else []) - set(files):
        (assets / stale).unlink(missing_ok=True)
    for path, data in files.items():
        write_if_changed(assets / path, data)
    write_if_changed(manifest, json.dumps(sorted(files)).encode())


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    try:
        bake(*(Path(argument).absolute() for argument in sys.argv[1:]))
    except (BakeError, OSError) as failure:
        sys.exit(f"error: {failure}")
