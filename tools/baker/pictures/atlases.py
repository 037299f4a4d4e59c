"""Atlas textures with their property lists, and the application's icon."""

import io
import plistlib

import numpy
from PIL import Image

from .. import project
from ..cache import code_digest, digest
from ..errors import blame
from .packing import pack
from .raster import cache_rasters
from .sheets import Sheet

# Each picture's edge is repeated outwards, so that filtering never reaches a neighbour.
_EXTRUSION = 1
_GAP = 1
_ICON_PIXELS = 256


def png_bytes(image):
    stream = io.BytesIO()
    image.save(stream, "PNG", compress_level=3)
    return stream.getvalue()


def _extruded(image):
    return Image.fromarray(numpy.pad(numpy.array(image), [(_EXTRUSION,) * 2] * 2 + [(0, 0)], "edge"))


def _entry(raster, place, density):
    (offset_x, offset_y), (source_width, source_height) = raster.offset, raster.source_size
    entry = {
        "x": place[0] + _EXTRUSION,
        "y": place[1] + _EXTRUSION,
        # The last row and column count only as far as the picture reaches into them.
        "width": min(raster.size[0], source_width - offset_x),
        "height": min(raster.size[1], source_height - offset_y),
        "offsetX": offset_x,
        "offsetY": offset_y,
        "sourceWidth": source_width,
        "sourceHeight": source_height,
        "density": density,
    }
    return {name: int(value) if value == int(value) else round(value, 4) for name, value in entry.items()}


def _assemble(name, frames, folder, cache):
    """`frames` lists (name, raster key, density); frames that look the same share their pixels."""
    rasters = {key: cache.load(key) for _, key, _ in frames}
    border = 2 * _EXTRUSION + _GAP
    with blame(folder):
        size, corners = pack([(raster.size[0] + border, raster.size[1] + border) for raster in rasters.values()])
    places = dict(zip(rasters, corners))
    page = Image.new("RGBA", size)
    for key, raster in rasters.items():
        page.paste(_extruded(raster.image()), places[key])
    description = {
        "metadata": {"textureFileName": f"{name}.png"},
        "frames": {frame: _entry(rasters[key], places[key], density) for frame, key, density in frames},
    }
    return plistlib.dumps(description), png_bytes(page)


def bake_atlases(catalogue, cache):
    atlases = [atlas for atlas in catalogue.atlases if atlas.frames or atlas.season]
    frames = [frame for atlas in atlases for frame in atlas.frames]
    raster_keys = cache_rasters(frames, project.ART_SETS.values(), catalogue, cache)

    jobs, stems = {}, {}
    for art_set, keys in zip(project.ART_SETS, map(iter, raster_keys)):
        for atlas in atlases:
            content = [(frame.name, next(keys), frame.density) for frame in atlas.frames]
            key = digest(code_digest("pictures/atlases.py", "pictures/packing.py"), atlas.name, content)
            jobs[key] = atlas.name, content, atlas.folder, cache
            stems[f"{art_set}/{atlas.name}"] = key
    cache.ensure(_assemble, jobs)
    for stem, key in stems.items():
        description, texture = cache.load(key)
        yield f"{stem}.plist", description
        yield f"{stem}.png", texture


def bake_icon(path, catalogue, cache):
    if not path.exists():
        return
    for frame in Sheet(path, catalogue.library).frames(project.DEFAULT_SEASON):
        frame.attributes.update(trim="no", density="1")
        with blame(frame.node.where):
            [[key]] = cache_rasters([frame], [_ICON_PIXELS / frame.size[0]], catalogue, cache)
        yield frame.name, png_bytes(cache.load(key).image())
