"""What contact sheets and film strips share: frames ready to draw, and a page of captioned cells."""

from dataclasses import dataclass

import cairo

from ..pictures import colours
from ..pictures.raster import cache_rasters

_MARGIN = 8
_CAPTION_SIZE = 12


class Sprite:
    """A rasterised frame, drawn in design units."""

    def __init__(self, frame, raster):
        self.frame = frame
        self._raster = raster
        self._scale = raster.source_size[0] / frame.size[0]
        pixels = bytearray(raster.image().tobytes("raw", "BGRa"))
        self._surface = cairo.ImageSurface.create_for_data(pixels, cairo.FORMAT_ARGB32, *raster.size)

    def box(self, anchor):
        """Left, top, right and bottom of what is not empty, from the anchor."""
        left = self._raster.offset[0] / self._scale - anchor[0] * self.frame.size[0]
        top = self._raster.offset[1] / self._scale - anchor[1] * self.frame.size[1]
        return left, top, left + self._raster.size[0] / self._scale, top + self._raster.size[1] / self._scale

    def draw(self, context, anchor, opacity=1.0):
        context.save()
        context.translate(*self.box(anchor)[:2])
        context.scale(1 / self._scale, 1 / self._scale)
        context.set_source_surface(self._surface)
        context.get_source().set_extend(cairo.EXTEND_PAD)
        context.rectangle(0, 0, *self._raster.size)
        context.clip()
        context.paint_with_alpha(opacity)
        context.restore()


def load_sprites(frames, zoom, catalogue, cache):
    [keys] = cache_rasters(frames, [zoom], catalogue, cache)
    return [Sprite(frame, cache.load(key)) for frame, key in zip(frames, keys)]


def draw_cross(context, x, y, zoom):
    arm = 7 / zoom
    context.set_source_rgba(1, 0.2, 0.9, 0.9)
    context.set_line_width(1 / zoom)
    for dx, dy in ((arm, 0), (0, arm)):
        context.move_to(x - dx, y - dy)
        context.line_to(x + dx, y + dy)
    context.stroke()


@dataclass
class Cell:
    """`draw(context)` paints `box` (left, top, right, bottom), in design units."""

    caption: str
    box: tuple
    draw: object


def _new_context(width, height):
    context = cairo.Context(cairo.ImageSurface(cairo.FORMAT_RGB24, round(width), round(height)))
    context.select_font_face("Liberation Sans")
    context.set_font_size(_CAPTION_SIZE)
    return context


def _lay_out(cells, zoom, page_width):
    """Each cell's top left corner, in rows, and the size of the page."""
    ruler = _new_context(1, 1)
    corners = []
    x = y = right = bottom = _MARGIN
    for cell in cells:
        width = max((cell.box[2] - cell.box[0]) * zoom, ruler.text_extents(cell.caption).x_advance)
        if x > _MARGIN and x + width > page_width:
            x, y = _MARGIN, bottom
        corners.append((x, y))
        x += round(width) + _MARGIN
        right = max(right, x)
        bottom = max(bottom, y + round((cell.box[3] - cell.box[1]) * zoom) + _CAPTION_SIZE + 2 * _MARGIN)
    return corners, (right, bottom)


def save_page(cells, path, zoom, background, page_width):
    corners, size = _lay_out(cells, zoom, page_width)
    context = _new_context(*size)
    paper = colours.parse(background)[:3]
    context.set_source_rgb(*paper)
    context.paint()
    for cell, (x, y) in zip(cells, corners):
        context.set_source_rgb(*[float(sum(paper) < 1.8)] * 3)
        context.move_to(x, y + _CAPTION_SIZE - 2)
        context.show_text(cell.caption)
        context.new_path()
        left, top, right, bottom = cell.box
        context.save()
        context.translate(x, y + _CAPTION_SIZE + 3)
        context.scale(zoom, zoom)
        context.translate(-left, -top)
        context.rectangle(left, top, right - left, bottom - top)
        context.clip()
        cell.draw(context)
        context.restore()
    path.parent.mkdir(parents=True, exist_ok=True)
    context.get_target().write_to_png(str(path))
    print(path)
