"""An animation's frames side by side."""

import fnmatch
import functools
import math
from dataclasses import dataclass, field

import cairo

from .canvas import Cell, draw_cross

_BORDER = 6


@dataclass
class Shot:
    """One cell of the strip: a frame number, and the skin of each layer that doesn't show its first."""

    caption: str
    frame: int
    skins: dict = field(default_factory=dict)


@dataclass
class Piece:
    """A picture as one shot shows it."""

    skin: object
    matrix: cairo.Matrix
    opacity: float


def frame_numbers(text, step, count):
    """The frames of "0-10,15"; without a text, up to two dozen spread over the animation."""
    if not text:
        return range(0, count, step or math.ceil(count / 24))
    spans = [[int(end) for end in span.split("-")] for span in text.split(",")]
    frames = [frame for span in spans for frame in range(span[0], span[-1] + 1, step or 1)]
    if max(frames, default=count) >= count:
        raise ValueError(f"the animation's frames are 0-{count - 1}")
    return frames


def _hurt_piece(hurt, part):
    pose = hurt.pose
    matrix = cairo.Matrix(xx=pose["sx"], yy=pose["sy"]) * cairo.Matrix.init_rotate(math.radians(pose["r"]))
    return Piece(hurt.skin, matrix * cairo.Matrix(x0=pose["x"], y0=pose["y"]) * part.matrix, part.opacity)


def pieces(flat_layers, shot, hidden, hurts):
    """What the shot shows, bottom first; `hidden` lists patterns of layer names."""
    for flat in flat_layers:
        layer, opacity = flat.layer, flat.opacity[shot.frame]
        skin = shot.skins.get(layer.flash_name, shot.skins.get("*", 0))
        if skin < 0 or not layer.skins or not opacity > 0 or any(fnmatch.fnmatch(layer.flash_name, p) for p in hidden):
            continue
        (xx, xy, x), (yx, yy, y), _ = flat.matrices[shot.frame]
        if abs(xx * yy - xy * yx) < 1e-5:
            continue
        part = Piece(layer.skins[min(skin, len(layer.skins) - 1)], cairo.Matrix(xx, yx, xy, yy, x, y), opacity)
        marks = hurts.get(layer.flash_name, ())
        yield from (_hurt_piece(hurt, part) for hurt in marks if hurt.is_behind)
        yield part
        yield from (_hurt_piece(hurt, part) for hurt in marks if not hurt.is_behind)


def enclosing_box(all_pieces, sprites):
    corners = [(0, 0)]
    for piece in all_pieces:
        left, top, right, bottom = sprites[piece.skin.frame].box(piece.skin.anchor)
        corners += [piece.matrix.transform_point(x, y) for x in (left, right) for y in (top, bottom)]
    xs, ys = zip(*corners)
    return min(xs) - _BORDER, min(ys) - _BORDER, max(xs) + _BORDER, max(ys) + _BORDER


def _draw(shot_pieces, sprites, zoom, context):
    context.set_source_rgba(0, 0, 0, 0.12)
    context.paint()
    for piece in shot_pieces:
        context.save()
        context.transform(piece.matrix)
        sprites[piece.skin.frame].draw(context, piece.skin.anchor, piece.opacity)
        context.restore()
    draw_cross(context, 0, 0, zoom)


def shot_cell(shot, shot_pieces, sprites, box, zoom):
    return Cell(shot.caption, box, functools.partial(_draw, shot_pieces, sprites, zoom))
