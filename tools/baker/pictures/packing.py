"""Packs rectangles into the smallest page that it finds."""

import math

from .raster import MAX_SIDE

# Page widths to try, as multiples of the side of a square with the rectangles' area.
_WIDTHS = (0.8, 0.9, 1.0, 1.05, 1.1, 1.2, 1.35, 1.5)


def _cut(free, taken):
    """The largest free rectangles that are left when `taken` is used; all are (left, top, right, bottom)."""
    kept, pieces = [], set()
    for space in free:
        left, top, right, bottom = space
        if taken[0] >= right or taken[2] <= left or taken[1] >= bottom or taken[3] <= top:
            kept.append(space)
            continue
        pieces |= {(left, top, taken[0], bottom), (taken[2], top, right, bottom)}
        pieces |= {(left, top, right, taken[1]), (left, taken[3], right, bottom)}
    for left, top, right, bottom in sorted(pieces, key=lambda p: ((p[0] - p[2]) * (p[3] - p[1]), p)):
        if right > left and bottom > top:
            if not any(k[0] <= left and k[1] <= top and k[2] >= right and k[3] >= bottom for k in kept):
                kept.append((left, top, right, bottom))
    return kept


def _place(sizes, page_width):
    """Puts the rectangles, tallest first, as high up as they fit; None if one doesn't."""
    free = [(0, 0, page_width, MAX_SIDE)]
    places = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0])):
        width, height = sizes[index]
        spots = [(top, left) for left, top, right, bottom in free if right - left >= width and bottom - top >= height]
        if not spots:
            return None
        y, x = min(spots)
        places[index] = x, y
        free = _cut(free, (x, y, x + width, y + height))
    return places


def _page_size(sizes, places):
    ends = [(x + width, y + height) for (x, y), (width, height) in zip(places, sizes)]
    return tuple(math.ceil(max(side) / 4) * 4 for side in zip((1, 1), *ends))


def pack(sizes):
    """The page's size and each rectangle's top left corner."""
    side = math.sqrt(sum(width * height for width, height in sizes))
    widest = max((width for width, _ in sizes), default=1)
    widths = sorted({min(MAX_SIDE, max(widest, round(side * factor))) for factor in _WIDTHS})
    layouts = [places for width in widths if (places := _place(sizes, width)) is not None]
    if not layouts:
        raise ValueError(f"the pictures don't fit a {MAX_SIDE} x {MAX_SIDE} texture; move some or lower their density")
    places = min(layouts, key=lambda layout: math.prod(_page_size(sizes, layout)))
    return _page_size(sizes, places), places
