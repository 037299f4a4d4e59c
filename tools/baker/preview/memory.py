"""What the atlases cost on the graphics card."""

import io

from PIL import Image

from .. import project
from ..pictures.atlases import bake_atlases

_BYTES_A_PIXEL = 4


def print_texture_memory(catalogue, cache):
    files = dict(bake_atlases(catalogue, cache))
    in_use = dict.fromkeys(project.SEASONS, 0)
    for atlas in (atlas for atlas in catalogue.atlases if atlas.frames):
        width, height = Image.open(io.BytesIO(files[f"HD/{atlas.name}.png"])).size
        megabytes = width * height * _BYTES_A_PIXEL / 1e6
        print(f"{atlas.name:24} {len(atlas.frames):4} frames {width:5} x {height:<5} {megabytes:5.1f} MB")
        for season in [atlas.season] if atlas.season else project.SEASONS:
            in_use[season] += megabytes
    print("In use: " + ", ".join(f"{season} {megabytes:.1f} MB" for season, megabytes in in_use.items()))
