"""Frames side by side, with their names and sizes."""

import fnmatch
import functools
from pathlib import Path

from .canvas import Cell, draw_cross


def select_frames(catalogue, selectors, season):
    """The frames of the given sheets and folders and those whose names match; of one season or of "all"."""

    def is_selected(frame, selector):
        return frame.sheet.path.is_relative_to(Path(selector).resolve()) or fnmatch.fnmatchcase(frame.name, selector)

    atlases = [atlas for atlas in catalogue.atlases if season == "all" or atlas.season in (None, season)]
    frames = [frame for atlas in atlases for frame in atlas.frames]
    selected = [frame for frame in frames if any(is_selected(frame, selector) for selector in selectors)]
    if not selected:
        raise ValueError(f"no frame of the season {season} matches {' '.join(selectors)}")
    return selected


def _draw_with_box(sprite, zoom, context):
    width, height = sprite.frame.size
    sprite.draw(context, (0, 0))
    context.set_source_rgba(1, 1, 1, 0.6)
    context.set_line_width(2 / zoom)
    context.rectangle(0, 0, width, height)
    context.stroke()
    anchor = sprite.frame.anchor()
    draw_cross(context, anchor[0] * width, anchor[1] * height, zoom)


def frame_cells(sprites, zoom, boxes):
    for sprite in sprites:
        size = sprite.frame.size
        caption = "{} {:g}x{:g}".format(sprite.frame.name.removesuffix(".png"), *size)
        if boxes:
            yield Cell(caption, (0, 0, *size), functools.partial(_draw_with_box, sprite, zoom))
        else:
            yield Cell(caption, sprite.box((0, 0)), functools.partial(sprite.draw, anchor=(0, 0)))
