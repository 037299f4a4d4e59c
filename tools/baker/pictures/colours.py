"""Colour arithmetic, and gradients written in place of a colour."""

import colorsys
import functools
import math
import re

from PIL import ImageColor

from ..formulas import decimal, number
from .nodes import Node

HEX = re.compile(r"(?<!url\()#[0-9a-fA-F]{3,8}\b")
_CALL = re.compile(r"\b(dark|light|mix|alpha|rgba?|hsl)\(([^()]*)\)")
_GRADIENT = re.compile(r"(linear|radial)\((.*)\)", re.DOTALL)

# Shadows lean towards violet and lights towards yellow, which keeps both from looking muddy.
_SHADOW_HUE, _LIGHT_HUE = 265, 55
_SHADOW_ON_WHITE = (0.85, 0.79, 0.88)


def parse(colour):
    """Red, green, blue and alpha in 0..1."""
    return tuple(channel / 255 for channel in ImageColor.getcolor(colour.strip(), "RGBA"))


def _hex(red, green, blue, opacity):
    channels = (red, green, blue) if opacity >= 1 else (red, green, blue, opacity)
    return "#" + "".join(f"{round(max(0, min(1, channel)) * 255):02x}" for channel in channels)


def _turn(hue, target, degrees):
    distance = (target - hue * 360 + 180) % 360 - 180
    return (hue + max(-degrees, min(degrees, distance)) / 360) % 1


def dark(colour, strength=1.0):
    *rgb, opacity = parse(colour)
    hue, saturation, value = colorsys.rgb_to_hsv(*rgb)
    # Green is bright to the eye and needs a deeper shade; yellow would turn brown with one.
    depth = 0.76 if 0.2 < hue < 0.48 else 0.85 if value > 0.9 else 0.8
    shaded = _turn(hue, _SHADOW_HUE, 12 * strength), min(1, saturation + 0.06 * strength), value * depth**strength
    vivid = colorsys.hsv_to_rgb(*shaded)
    # A nearly grey colour has no hue to turn, so it is tinted instead.
    pale = [channel * tint**strength for channel, tint in zip(rgb, _SHADOW_ON_WHITE)]
    share = min(1, saturation / 0.45)
    return _hex(*(p + (v - p) * share for p, v in zip(pale, vivid)), opacity)


def light(colour, strength=1.0):
    *rgb, opacity = parse(colour)
    hue, saturation, value = colorsys.rgb_to_hsv(*rgb)
    lit = _turn(hue, _LIGHT_HUE, 6 * strength), saturation * 0.72**strength, min(1, value + 0.14 * strength)
    return _hex(*colorsys.hsv_to_rgb(*lit), opacity)


def mix(first, second, share=0.5):
    return _hex(*(a + (b - a) * share for a, b in zip(parse(first), parse(second))))


def alpha(colour, opacity):
    return _hex(*parse(colour)[:3], opacity)


def _call(match):
    name, arguments = match[1], match[2].split(",")
    if name == "rgba":
        return _hex(*(number(channel) / 255 for channel in arguments[:3]), number(arguments[-1]))
    if name in ("rgb", "hsl"):
        return _hex(*parse(match[0]))
    function, colours = {"dark": (dark, 1), "light": (light, 1), "mix": (mix, 2), "alpha": (alpha, 1)}[name]
    try:
        return function(*arguments[:colours], *map(number, arguments[colours:]))
    except TypeError as error:
        raise ValueError(f"wrong number of arguments in {match[0]}") from error


@functools.lru_cache(maxsize=None)
def resolve(paint):
    """Works out the colour functions in a paint, and checks that what is left is one."""
    replaced = True
    while replaced:
        paint, replaced = _CALL.subn(_call, paint)
    if paint in ("none", "transparent"):
        return "none"
    return paint if paint.startswith("url(") or gradient(paint) else _hex(*parse(paint))


def gradient(paint):
    """The SVG element for "linear(...)" or "radial(...)"; None for any other paint."""
    match = _GRADIENT.fullmatch(paint)
    if not match:
        return None
    stops = [stop.split() for stop in match[2].split(",")]
    if not all(stops):
        raise ValueError(f"{paint} has an empty stop")
    element = Node(match[1] + "Gradient")
    if match[1] == "linear":
        angle = math.radians(number(stops.pop(0)[0][:-3]) if stops[0][0].endswith("deg") else 90)
        dx, dy = math.cos(angle) / 2, math.sin(angle) / 2
        ends = {"x1": 0.5 - dx, "y1": 0.5 - dy, "x2": 0.5 + dx, "y2": 0.5 + dy}
        element.attributes = {name: decimal(value) for name, value in ends.items()}
    for index, (colour, *offset) in enumerate(stops):
        *rgb, opacity = parse(colour)
        stop = {
            "offset": offset[0] if offset else decimal(index / max(1, len(stops) - 1)),
            "stop-color": _hex(*rgb, 1),
            "stop-opacity": decimal(opacity),
        }
        element.children.append(Node("stop", stop))
    return element
