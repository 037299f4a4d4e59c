"""The preview command line."""

import argparse
import sys
from pathlib import Path

from .. import project
from ..animation.descriptions import find_scripts
from ..animation.flattening import flatten
from ..animation.hurts import read_hurts
from ..animation.script import read_script
from ..animation.timeline import animate
from ..cache import Cache
from ..errors import SourceError
from ..formulas import numbers
from ..pictures.catalogue import Catalogue
from . import contact_sheet, film_strip
from .canvas import load_sprites, save_page
from .memory import print_texture_memory


def _parser():
    common = argparse.ArgumentParser(add_help=False)
    common.add_argument("-o", "--output", type=Path, help="the picture to write; for 'all', a folder")
    common.add_argument("--zoom", type=float, default=1.2, help="pixels to a design unit")
    common.add_argument("--bg", default="#4a7396", help="the background's colour")
    common.add_argument("--width", type=int, default=1600, help="the page's width in pixels")
    common.add_argument("--season", choices=(*project.SEASONS, "all"), default=project.DEFAULT_SEASON)
    common.add_argument("--sources", type=Path, default=project.SOURCES)

    parser = argparse.ArgumentParser(description="Makes contact sheets and film strips from the sources.")
    commands = parser.add_subparsers(required=True, dest="command")
    sheet = commands.add_parser("sheet", parents=[common], help="a contact sheet of frames")
    sheet.add_argument("selectors", nargs="+", help="sheets, folders or patterns of frame names")
    sheet.add_argument("--boxes", action="store_true", help="show each frame's edges and pivot")
    film = commands.add_parser("film", parents=[common], help="a film strip of an animation")
    film.add_argument("name")
    film.add_argument("--frames", help="such as 0-25,96")
    film.add_argument("--step", type=int)
    film.add_argument("--skin", action="append", default=[], metavar="LAYER=N", help="'*' is every layer")
    film.add_argument("--each-skin", metavar="LAYERS", help="one cell for each skin of these layers")
    film.add_argument("--hide", action="append", default=[], metavar="LAYERS")
    film.add_argument("--hurts", metavar="NAME", help="show all hurts of this file")
    film.add_argument("--screen", metavar="WxH", help="show this much, instead of all that moves")
    film.add_argument("--origin", metavar="X,Y", help="the origin, from the screen's top left (default: its centre)")
    commands.add_parser("all", parents=[common], help="every atlas and every animation")
    commands.add_parser("memory", parents=[common], help="how much texture memory the HD atlases take")
    return parser


def _shots(options, flat_layers):
    skins = {layer: int(skin) for layer, skin in (choice.rsplit("=", 1) for choice in options.skin)}
    frames = film_strip.frame_numbers(options.frames, options.step, len(flat_layers[0].opacity))
    if not options.each_skin:
        return [film_strip.Shot(str(frame), frame, skins) for frame in frames]
    names = options.each_skin.split(",")
    count = max(len(flat.layer.skins) if flat.layer.flash_name in names else 1 for flat in flat_layers)
    return [
        film_strip.Shot(f"{frame}, skin {skin}", frame, skins | dict.fromkeys(names, skin))
        for frame in frames
        for skin in range(count)
    ]


def _screen_box(options):
    width, height = numbers(options.screen.replace("x", " "), 2)
    x, y = numbers(options.origin, 2) if options.origin else (width / 2, height / 2)
    return -x, -y, width - x, height - y


class _Previewer:
    def __init__(self, options):
        self._options = options
        self._animations = options.sources.resolve() / "animations"
        self._catalogue = Catalogue(options.sources.resolve() / "art")
        self._cache = Cache(project.cache_folder())

    def run(self):
        options = self._options
        path = options.output or project.ROOT / "build" / ("previews" if options.command == "all" else "preview.png")
        if options.command == "sheet":
            frames = contact_sheet.select_frames(self._catalogue, options.selectors, options.season)
            self._sheet(frames, path, options.boxes)
        elif options.command == "memory":
            print_texture_memory(self._catalogue, self._cache)
        elif options.command == "film":
            self._film(options, path)
        else:
            self._all(path)

    def _all(self, folder):
        for atlas in self._catalogue.atlases:
            if atlas.frames:
                self._sheet(atlas.frames, folder / f"{atlas.name}.png", boxes=False)
        for name in find_scripts(self._animations, ".anim"):
            self._film(_parser().parse_args(["film", name]), folder / f"{name}.png")

    def _sheet(self, frames, path, boxes):
        self._save(list(contact_sheet.frame_cells(self._sprites(frames), self._options.zoom, boxes)), path)

    def _film(self, film, path):
        layers = flatten(animate(*self._script(film.name, ".anim"), self._catalogue))
        if not layers:
            raise ValueError(f'"{film.name}" has no layers')
        hurts = read_hurts(self._script(film.hurts, ".hurt")[0], self._catalogue) if film.hurts else {}
        hidden = [pattern for patterns in film.hide for pattern in patterns.split(",")]
        shots = [(shot, list(film_strip.pieces(layers, shot, hidden, hurts))) for shot in _shots(film, layers)]
        pieces = [piece for _, shown in shots for piece in shown]
        names = sorted({piece.skin.frame for piece in pieces})
        sprites = dict(zip(names, self._sprites([self._catalogue.find(name, self._options.season) for name in names])))
        box = _screen_box(film) if film.screen else film_strip.enclosing_box(pieces, sprites)
        self._save([film_strip.shot_cell(shot, shown, sprites, box, self._options.zoom) for shot, shown in shots], path)

    def _script(self, name, suffix):
        path = find_scripts(self._animations, suffix).get(Path(name).name.removesuffix(suffix))
        if not path:
            raise ValueError(f'there is no "{name}{suffix}"')
        return read_script(path, self._animations), path

    def _sprites(self, frames):
        return load_sprites(frames, self._options.zoom, self._catalogue, self._cache)

    def _save(self, cells, path):
        save_page(cells, path, self._options.zoom, self._options.bg, self._options.width)


def main():
    try:
        _Previewer(_parser().parse_args()).run()
    except (SourceError, ValueError) as error:
        sys.exit(str(error))
