"""Bakes small sources and reads the results as the game would."""

import plistlib
import shutil
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

from baker import project
from baker.build import bake
from baker.errors import SourceError

RED, BLUE, INK = (255, 0, 0, 255), (0, 0, 255, 255), (43, 27, 46, 255)
DOT = '<frame name="dot.png" size="20 40" origin="5 10"><circle r="4" fill="red"/></frame>'
BEEP = "sound beep\n  noise length=.1 pitch=900"
SCORE = "X:1\nM:2/4\nL:1/4\nK:C\nV:1\nCE|GE|C2|\nV:2\n"


class Bakery(unittest.TestCase):
    """A source folder that holds only the library, and a cache that the tests of a class share."""

    @classmethod
    def setUpClass(cls):
        cls.cache = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources, self.output = self.folder / "sources", self.folder / "baked"
        shutil.copytree(project.SOURCES / "art" / "library", self.sources / "art" / "library")

    def write(self, name, text):
        path = self.sources / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(f"<svg>{text}</svg>" if path.suffix == ".svg" else text)

    def bake(self):
        bake(self.sources, self.output, self.cache)

    def atlas(self, stem):
        frames = plistlib.loads((self.output / f"{stem}.plist").read_bytes())["frames"]
        with Image.open(self.output / f"{stem}.png") as texture:
            return frames, texture.copy()

    def pixel(self, stem, name, x, y):
        """The texel at a pixel of the untrimmed picture."""
        frames, texture = self.atlas(stem)
        frame = frames[name]
        return texture.getpixel((frame["x"] - frame["offsetX"] + x, frame["y"] - frame["offsetY"] + y))


class PictureTest(Bakery):
    def test_frames_keep_their_design_size_and_place_in_both_sets(self):
        self.write("art/run/a.svg", """<frame name="a.png" size="101 50" density="2">
            <rect x="50" y="25" width="25" height="10" fill="alpha(red, .5)"/></frame>""")
        self.bake()
        for art_set, scale in (("SD", 1.2), ("HD", 2.4)):
            frame = self.atlas(f"{art_set}/Sprites_NoColor0")[0]["a.png"]
            self.assertAlmostEqual(frame["sourceWidth"] / scale, 101)
            self.assertEqual((frame["offsetX"], frame["width"]), (round(50 * scale) - 1, round(25 * scale) + 2))
            centre = round(60 * scale), round(30 * scale)
            self.assertEqual(self.pixel(f"{art_set}/Sprites_NoColor0", "a.png", *centre), (255, 0, 0, 128))

    def test_packed_tiles_are_solid_to_beyond_their_edges(self):
        self.write("art/run/a.svg", """<frame for="i in 1..40" name="$i" size="{7 + $i * 13 % 47} {5 + $i * 7 % 31}">
            <rect width="{7 + $i * 13 % 47}" height="{5 + $i * 7 % 31}" fill="rgb($i, 0, 0)"/></frame>""")
        self.bake()
        frames, texture = self.atlas("SD/Sprites_NoColor0")
        self.assertEqual(len(frames), 40)
        for name, frame in frames.items():
            box = frame["x"] - 1, frame["y"] - 1, frame["x"] + frame["width"] + 1, frame["y"] + frame["height"] + 1
            self.assertEqual(set(texture.crop(box).getdata()), {(int(name), 0, 0, 255)}, name)

    def test_toon_outlines_the_union_and_shades_the_lower_right_even_when_mirrored(self):
        self.write("art/run/a.svg", """<frame name="a" size="100 100" origin="center" flip="x">
            <g toon="line=5 shade=10 light=0" scale="2" fill="red">
              <rect x="-20" y="-20" width="20" height="40"/><rect y="-20" width="20" height="40"/></g></frame>""")
        self.bake()
        row = [self.pixel("HD/Sprites_NoColor0", "a", x, 60) for x in (5, 7, 14, 60, 106, 112)]
        self.assertEqual(row[:4] + row[5:], [(0, 0, 0, 0), INK, RED, RED, INK])
        self.assertLess(row[4][0], 230)

    def test_seasons_and_variants(self):
        self.write("art/game/a.svg", """<palette c="red"/><palette season="winter" c="blue"/>
            <frame name="wall" size="20 10"><rect width="10" height="10" fill="$c"/></frame>
            <frame name="ice" like="wall" season="winter" set="c=red" flip="x"/>""")
        self.bake()
        self.assertEqual(list(self.atlas("HD/Sprites_Game1")[0]), ["wall"])
        self.assertEqual(self.pixel("HD/Sprites_Game1", "wall", 5, 5), RED)
        self.assertEqual(self.pixel("HD/Sprites_Game2", "wall", 5, 5), BLUE)
        self.assertEqual(self.pixel("HD/Sprites_Game2", "ice", 18, 5), RED)


class AnimationTest(Bakery):
    def layers(self, script):
        self.write("art/run/a.svg", DOT)
        self.write("animations/a.anim", script)
        self.bake()
        root = ElementTree.parse(self.output / "animations/a.xml").getroot()
        return {layer.get("flashName"): layer for layer in root}

    def column(self, layer, attribute):
        return [None if frame.get("v") else float(frame.get(attribute, 0)) for frame in layer.iter("f")]

    def test_children_are_flattened_into_file_units(self):
        layers = self.layers("""frames 1
bone turned at=10,0 r=90 a=.5
bone squashed sx=2
layer arm dot.png parent=turned at=5,0 sx=-1 label="fly"
layer leg dot.png parent=squashed r=45""")
        self.assertEqual(list(layers), ["arm", "leg"])
        self.assertEqual(layers["arm"][0].attrib, dict(name="dot.png", anchorX="0.25", anchorY="0.25", label="fly"))
        self.assertEqual(layers["arm"][1].attrib, dict(x="24", y="12", r="90", a="50", scX="-1", scY="1"))
        self.assertEqual(layers["leg"][1].attrib, dict(r="26.6", skX="63.4", skY="26.6", scX="1.581", scY="1.581"))

    def test_motions_stretch_over_their_range_and_stack(self):
        self.write("animations/rigs/turn.inc", """define turn by=10
    left,-right.r 0:0 100%:$by linear""")
        layers = self.layers("""include rigs/turn.inc
frames 9
layer left r=1
layer right
play turn 1 3
play turn 4 8 by=20 times=2
range 2 4
    left.r 100
    right.show 1:0 2:1""")
        self.assertEqual(self.column(layers["left"], "r"), [1, 1, 106, 111, 101, 11, 1, 11, 21])
        self.assertEqual(self.column(layers["right"], "r"), [0, 0, -5, None, 0, -10, 0, -10, -20])

    def test_hurts_are_ordered_for_reading_backwards_and_land_alike_in_both_sets(self):
        self.write("art/run/a.svg", DOT)
        self.write("animations/h.hurt", "on body\n  hurt dot.png x=10 bloody\n  hurt dot.png x=20 behind")
        self.bake()
        for art_set, content_scale in project.ART_SETS.items():
            root = ElementTree.parse(self.output / art_set / "h.xml").getroot()
            behind, blank, front = reversed(root[0])
            self.assertEqual((behind.get("layer"), front.get("layer")), ("layer*1", "layer*2"))
            self.assertEqual(blank.attrib, {"isBlank": "true"})
            self.assertAlmostEqual(float(front.get("x")) * float(root.get("scale")) * content_scale, 10, places=3)


class BuildTest(Bakery):
    def files(self, folder):
        return {path.relative_to(folder): path for path in folder.rglob("[!.]*") if path.is_file()}

    def test_a_change_rewrites_only_what_it_touches_and_equals_a_cold_bake(self):
        self.write("art/run/a.svg", DOT)
        self.write("art/shop/b.svg", '<frame name="b" size="9 9"><circle r="9" fill="red"/></frame>')
        self.write("animations/gone.anim", "frames 1\nlayer a")
        self.write("sound/beep.sfx", BEEP)
        self.write("sound/tune.abc", SCORE + "C,2|G,2|C,2|\n")
        self.bake()
        before = {name: path.stat().st_ino for name, path in self.files(self.output).items()}

        self.write("art/shop/b.svg", '<frame name="b" size="9 9"><circle r="9" fill="blue"/></frame>')
        (self.sources / "animations/gone.anim").unlink()
        self.bake()
        after = self.files(self.output)
        changed = {str(name) for name, path in after.items() if path.stat().st_ino != before[name]}
        self.assertEqual(changed, {"SD/Sprites_NoColor4.png", "HD/Sprites_NoColor4.png"})

        bake(self.sources, self.folder / "cold", self.folder / "empty cache")
        cold = self.files(self.folder / "cold")
        self.assertEqual(after.keys(), cold.keys())
        self.assertEqual([name for name in cold if cold[name].read_bytes() != after[name].read_bytes()], [])

    def test_a_bad_source_is_named_with_its_line(self):
        def frame(content):
            return f'<frame name="b" size="9 9">\n{content}</frame>'

        cases = [
            ("art/shop/b.svg", "\n" + DOT, "already defined"),
            ("art/shop/b.svg", frame("<g>"), "mismatched tag"),
            ("art/shop/b.svg", frame('<circle fill="$nothing"/>'), "unknown variable"),
            ("art/shop/b.svg", frame('<path d="M0 0 C1 2 3"/>'), "bad path"),
            ("art/shop/b.svg", frame('<use frame="b"/>'), "uses itself"),
            ("art/shop/b.svg", frame('<circle r="3" toon="shiny"/>'), "unknown toon option"),
            ("animations/b.anim", "frames 2\nlayer a absent.png", "no frame"),
            ("animations/b.anim", "frames 2\nabsent.x 1", "no layer"),
            ("animations/b.anim", "frames 2\nlayer a parent=a", "circle"),
            ("animations/b.hurt", "on body\n  hurt absent.png", "no frame"),
            ("sound/b.sfx", "sound b\n  hum length=1", "not one of the layers"),
            ("sound/b.sfx", "sound b\n  tone length=1", "is missing"),
            ("sound/b.sfx", "sound b\n  tone length=1 pitch=99 growl=1", "unknown option"),
            ("sound/b.sfx", f"\n{BEEP}", "already a sound"),
        ]
        self.write("art/run/a.svg", DOT)
        self.write("sound/a.sfx", BEEP)
        for name, text, message in cases:
            with self.subTest(text):
                self.write(name, text)
                with self.assertRaisesRegex(SourceError, f"{name}:2: error: .*{message}"):
                    self.bake()
            (self.sources / name).unlink()

    def test_a_score_whose_voices_would_drift_apart_is_refused(self):
        for bass, message in [("C,2|G,3|C,|", "Bar 1 has 3"), ("C,2|G,2|", "quarter notes long")]:
            with self.subTest(bass):
                self.write("sound/tune.abc", f"{SCORE}{bass}\n")
                with self.assertRaisesRegex(SourceError, f"tune.abc: error: .*{message}"):
                    self.bake()
