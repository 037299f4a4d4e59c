"""From drawings to trimmed pixels."""

import math
import zlib
from dataclasses import dataclass

import cairo
import numpy
from PIL import Image

from ..cache import code_digest, digest
from ..errors import blame
from . import svg
from .expansion import draw
from .nodes import Node, group
from .toon import Painter

MAX_SIDE = 4096
_CODE = [f"pictures/{module}.py" for module in ("raster", "toon", "svg", "colours", "geometry", "nodes")]


@dataclass
class Raster:
    """The part of a picture that isn't empty. The whole picture need not be a whole number of pixels."""

    source_size: tuple
    offset: tuple
    size: tuple
    compressed: bytes

    def image(self):
        return Image.frombytes("RGBA", self.size, zlib.decompress(self.compressed))


def _pixels(drawing, scale, size):
    painter = Painter()
    content = painter.paint(drawing.content, cairo.Matrix())
    definitions = Node("defs", {}, drawing.definitions + painter.masks)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    svg.render(cairo.Context(surface), [definitions, group([content], transform=f"scale({scale})")], size)
    surface.flush()
    return numpy.array(Image.frombytes("RGBA", size, bytes(surface.get_data()), "raw", "BGRa"))


def _fill_last_row(pixels, exact_height):
    """Art that ends inside the last row covers it only partly, which would show as a seam between tiles."""
    if 1 < exact_height < len(pixels):
        fainter = (pixels[-1, :, 3] > 0) & (pixels[-1, :, 3] < pixels[-2, :, 3])
        pixels[-1, fainter] = pixels[-2, fainter]


def _trimmed_box(image):
    """One empty pixel stays all round, so that the edges of a turned sprite are smooth."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 0, 0)
    return max(0, left - 1), max(0, top - 1), min(image.width, right + 1), min(image.height, bottom + 1)


def rasterise(drawing, scale, trim):
    exact = tuple(round(side * scale, 4) for side in drawing.size)
    size = tuple(math.ceil(side) for side in exact)
    with blame(drawing.where):
        if max(size) > MAX_SIDE:
            raise ValueError(f"the frame would be {size[0]} x {size[1]} pixels, and a texture ends at {MAX_SIDE}")
        pixels = _pixels(drawing, scale, size)
    _fill_last_row(pixels, exact[1])
    _fill_last_row(pixels.swapaxes(0, 1), exact[0])
    image = Image.fromarray(pixels)
    box = _trimmed_box(image) if trim else (0, 0, *size)
    image = image.crop(box)
    return Raster(exact, box[:2], image.size, zlib.compress(image.tobytes(), 1))


def cache_rasters(frames, scales, catalogue, cache):
    """Rasterises each frame at its density times each scale; gives a list of cache keys for each scale."""
    jobs = {}
    keys = [[] for _ in scales]
    for frame in frames:
        drawing = draw(frame, catalogue)
        look = digest(code_digest(*_CODE), drawing)
        trim = frame.setting("trim") != "no"
        for scale, scale_keys in zip(scales, keys):
            job = drawing, round(scale * frame.density, 6), trim
            scale_keys.append(digest(look, job[1:]))
            jobs[scale_keys[-1]] = job
    cache.ensure(rasterise, jobs)
    return keys
