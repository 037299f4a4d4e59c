"""The steps of a bake. Each yields (name in the baked folder, bytes) for its files."""

from .animation.descriptions import bake_animations
from .fonts import bake_fonts
from .pictures.atlases import bake_atlases, bake_icon
from .pictures.catalogue import Catalogue
from .plain_files import bake_countries, bake_shaders
from .sound.files import bake_sounds


def bake_files(sources, cache):
    catalogue = Catalogue(sources / "art")
    yield from bake_animations(sources / "animations", catalogue, cache)
    yield from bake_atlases(catalogue, cache)
    yield from bake_icon(sources / "icon.svg", catalogue, cache)
    yield from bake_fonts(cache)
    yield from bake_sounds(sources / "sound", cache)
    yield from bake_shaders(sources / "shaders")
    yield from bake_countries()
