"""Transforms, and the shapes that sheets have beyond SVG's own."""

import functools
import math
import re

import cairo

from ..formulas import decimal, number, numbers

_STEP = re.compile(r"(\w+)\s*\(([^)]*)\)")
_PATH_NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?")
_PATH_COMMAND = re.compile(r"([MLHVCSQTAZ])([^MLHVCSQTAZ]*)", re.IGNORECASE)
# An arc's flags may be written without blanks, so its numbers can't be counted.
_PATH_ARITY = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 1}


def _step_matrix(name, arguments):
    if name == "matrix":
        return cairo.Matrix(*numbers(arguments, 6))
    if name == "translate":
        x, y = (numbers(arguments, 1, 2) + [0])[:2]
        return cairo.Matrix(x0=x, y0=y)
    if name == "scale":
        factors = numbers(arguments, 1, 2)
        return cairo.Matrix(xx=factors[0], yy=factors[-1])
    if name == "rotate":
        angle, x, y = (numbers(arguments, 1, 3) + [0, 0])[:3]
        return cairo.Matrix(x0=-x, y0=-y) * cairo.Matrix.init_rotate(math.radians(angle)) * cairo.Matrix(x0=x, y0=y)
    if name in ("skewX", "skewY"):
        slope = math.tan(math.radians(number(arguments)))
        return cairo.Matrix(xy=slope) if name == "skewX" else cairo.Matrix(yx=slope)
    raise ValueError(f"unknown transform {name}()")


def parse_transform(text):
    matrix = cairo.Matrix()
    for name, arguments in _STEP.findall(text):
        matrix = _step_matrix(name, arguments) * matrix
    return matrix


def transform_text(matrix):
    return "matrix({})".format(" ".join(decimal(value, 6) for value in matrix))


def mean_scale(matrix):
    return math.sqrt(abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx))


@functools.lru_cache(maxsize=None)
def checked_path(data):
    """librsvg draws a faulty path up to the fault and says nothing. "-$x" with a negative x is mended."""
    data = data.replace("--", " ").strip()
    if data and data[0] not in "Mm":
        raise ValueError("a path starts with M")
    for command, arguments in _PATH_COMMAND.findall(data):
        rest, count = _PATH_NUMBER.subn("", arguments)
        arity = _PATH_ARITY.get(command.upper())
        is_complete = count > 0 and count % arity == 0 if arity else count == 0
        if not is_complete or rest.replace(",", "").strip():
            raise ValueError(f'bad path command "{command}{arguments.rstrip()}"')
    return data


def checked_length(text):
    """A formula is worked out, where librsvg would silently take it for zero."""
    plain = re.fullmatch(rf"(\s*{_PATH_NUMBER.pattern}(%|px|em)?(\s+|,|$))+", text)
    return text if plain else decimal(number(text))


def _point(point):
    return f"{decimal(point.real, 2)},{decimal(point.imag, 2)}"


def _round_points(attributes, radii):
    """Points evenly spread about (cx, cy) from the top, each at its (x radius, y radius)."""
    centre = complex(number(attributes.pop("cx", "0")), number(attributes.pop("cy", "0")))
    angles = [math.tau * index / len(radii) for index in range(len(radii))]
    return [centre + complex(rx * math.sin(angle), -ry * math.cos(angle)) for angle, (rx, ry) in zip(angles, radii)]


def _star(attributes):
    outer = number(attributes.pop("r", "10"))
    inner = number(attributes.pop("inner", str(outer / 2)))
    inner *= outer if inner < 1 else 1
    radii = [(outer, outer), (inner, inner)] * round(number(attributes.pop("points", "5")))
    return "M" + " ".join(map(_point, _round_points(attributes, radii))) + "Z"


def _cloud(attributes):
    rx = number(attributes.pop("rx", attributes.get("r", "10")))
    ry = number(attributes.pop("ry", str(rx)))
    bumps = round(number(attributes.pop("bumps", "9")))
    if bumps < 3:
        raise ValueError("a cloud needs three bumps or more")
    # The dents lie inside the radii by the height of a bump.
    dent = min(rx, ry) * min(0.4, 1.6 / bumps)
    points = _round_points(attributes, [(rx - dent, ry - dent)] * bumps)
    path = "M" + _point(points[-1])
    for start, end in zip(points[-1:] + points, points):
        radius = abs(end - start) * 0.58
        path += f"A{_point(complex(radius, radius))} 0 0 1 {_point(end)}"
    return path + "Z"


def _blob(attributes):
    values = numbers(attributes.pop("points", ""))
    if len(values) < 6 or len(values) % 2:
        raise ValueError("a blob needs three x,y points or more")
    points = [complex(x, y) for x, y in zip(values[::2], values[1::2])]
    path = "M" + _point(points[0])
    for index in range(len(points)):
        before, start, end, after = (points[(index + step) % len(points)] for step in (-1, 0, 1, 2))
        path += "C" + " ".join(map(_point, (start + (end - before) / 5.5, end - (after - start) / 5.5, end)))
    return path + "Z"


# Each takes its own attributes out of the dictionary and gives the path data.
EXTRA_SHAPES = {"star": _star, "cloud": _cloud, "blob": _blob}
