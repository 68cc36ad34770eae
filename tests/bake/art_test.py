"""The art bake on a small content folder, and the picture names in the game's code against the real assets."""

import json
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = Path(sys.argv.pop(1))
SQUARE = '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="9" height="9" fill="{}"/></svg>'


class Bake(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("art/a/box.svg", SQUARE.format("red"))
        self.write("art/a/deep/bake.json", '{"scale": 0.5}')
        self.write("art/a/deep/emoji.json", '{"fruit": "strawberry"}')
        self.write("levels/one.txt", "1")

    def write(self, path, text):
        (self.folder / "content" / path).parent.mkdir(parents=True, exist_ok=True)
        (self.folder / "content" / path).write_text(text)

    def bake(self, into="first"):
        return subprocess.run([sys.executable, ROOT / "bake/art.py", self.folder / "content", ROOT / "bake/node_modules",
                               self.folder / into / "assets", self.folder / into / "cache"], capture_output=True, text=True)

    def files(self, read, of="first"):
        assets = self.folder / of / "assets"
        return {path.relative_to(assets).as_posix(): read(path) for path in assets.rglob("*") if path.is_file()}

    def test_gives_the_same_bytes_every_time(self):
        self.bake()
        self.bake("second")
        baked = self.files(Path.read_bytes)
        self.assertEqual(baked, self.files(Path.read_bytes, "second"))
        sizes = {name: entry[:2] for name, entry in json.loads(baked["art/pictures.json"]).items()}
        self.assertEqual(sizes, {"a/box": [40, 20], "a/deep/fruit": [128, 128]})

    def test_touches_only_what_changed(self):
        self.bake()
        before = self.files(lambda path: path.stat().st_mtime_ns)
        self.write("art/a/box.svg", SQUARE.format("blue"))
        (self.folder / "content/levels/one.txt").unlink()
        self.bake()
        after = self.files(lambda path: path.stat().st_mtime_ns)
        self.assertEqual({path for path in before if before[path] != after.get(path)}, {"art/a/box.png", "levels/one.txt"})

    def test_a_bad_source_fails_and_is_named(self):
        for path, text in [("art/b/emoji.json", '{"x": "no-such-emoji"}'), ("art/b/torn.svg", "<svg"),
                           ("art/b/huge.svg", SQUARE.replace("40", "4000")), ("art/a/emoji.json", '{"box": "rose"}')]:
            with self.subTest(path):
                self.write(path, text)
                run = self.bake()
                (self.folder / "content" / path).unlink()
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(path, run.stderr)


class Names(unittest.TestCase):
    def test_every_picture_that_the_code_names_is_baked(self):
        pictures = json.loads((ASSETS / "art/pictures.json").read_text())
        named = {name for source in (ROOT / "src").rglob("*.?pp")
                 for name in re.findall(r'Picture[({]"([^"]+)"[)}]', source.read_text())}
        self.assertTrue(named)
        self.assertEqual(named - set(pictures), set())


unittest.main()
