"""The house style: an outline, a shade and a highlight, all derived from a shape's silhouette.

The shade is what the silhouette leaves uncovered when it is pushed towards the light. The highlight is what
it leaves uncovered of a slightly shrunken self when it is pushed away. Both taper as a brush stroke would.
"""

import re
from dataclasses import dataclass, replace

import cairo

from ..errors import blame
from ..formulas import decimal, number
from . import colours, svg
from .geometry import mean_scale, parse_transform, transform_text
from .nodes import SHAPES, Node, group

_AWAY_FROM_LIGHT = (0.5, 0.866)
_OPTION = re.compile(r"(\w+)(?:=((?:\w+\(.*?\)+(?=\s+\w+(?:=|\s|$)|\s*$))|\S+))?")
_WHOLE_FRAME = {"maskUnits": "userSpaceOnUse", "x": "-4000", "y": "-4000", "width": "8000", "height": "8000"}
# These act on the styled shape as a whole, outline included.
_EFFECTS = ("transform", "opacity", "filter", "mask", "clip-path")


@dataclass
class _Style:
    line: float
    ink: str
    shade: float
    light: float
    dark: float = 1.0
    gloss: float = 0.65
    drop: float = 0.0


def _style(options, thickness):
    """Unless the options say otherwise, shade and highlight grow with the shape."""
    values = {"shade": min(16, max(1.5, thickness * 0.14)), "light": min(6, thickness * 0.06) * (thickness > 14)}
    for name, value in _OPTION.findall(options):
        if name == "flat":
            values.update(shade=0, light=0)
        elif name in _Style.__annotations__ and value:
            values[name] = colours.resolve(value) if name == "ink" else number(value)
        else:
            raise ValueError(f'unknown toon option "{name}"')
    return _Style(**values)


def _stroke_width(shape):
    stroked = shape.attributes.get("stroke", "none") != "none"
    return number(shape.attributes.get("stroke-width", "1").removesuffix("px")) if stroked else 0


def _is_marking(parent, child):
    return child.tag != "tspan" and (parent.tag in SHAPES or "inside" in child.attributes)


def _own_matrix(node):
    return parse_transform(node.attributes.get("transform", ""))


def _shapes(node, matrix):
    """Each shape that adds to the node's silhouette, with its transform."""
    if node.tag in SHAPES:
        if mean_scale(matrix) > 0 and (node.attributes["fill"] != "none" or _stroke_width(node)):
            yield node, matrix
        return
    for child in node.children:
        if not _is_marking(node, child):
            yield from _shapes(child, _own_matrix(child) * matrix)


def _flat_copy(shape, matrix, fill, stroke, width):
    skipped = ("toon", "opacity", "filter", "fill-opacity", "stroke-opacity")
    attributes = {name: value for name, value in shape.attributes.items() if name not in skipped}
    attributes |= {"fill": fill, "stroke": stroke if width > 0 else "none", "stroke-width": decimal(max(0, width))}
    spans = [Node("tspan", span.attributes | {"fill": fill}, [], span.text) for span in shape.children
             if span.tag == "tspan"]  # fmt: skip
    return Node(shape.tag, attributes | {"transform": transform_text(matrix)}, spans, shape.text)


def _silhouette(shapes, colour, grow=0.0, push=0.0):
    """The shapes in one colour, grown all round (or shrunk, against black) and pushed away from the light."""
    copies = []
    for shape, matrix in shapes:
        filled = shape.attributes["fill"] != "none"
        width = _stroke_width(shape) + 2 * grow / mean_scale(matrix)
        stroke, width = ("black", -width) if filled and width < 0 else (colour, width)
        copies.append(_flat_copy(shape, matrix, colour if filled else "none", stroke, width))
    return group(copies, transform="translate({} {})".format(*(decimal(push * share) for share in _AWAY_FROM_LIGHT)))


def _thickness(node, scale):
    shapes = list(_shapes(node, cairo.Matrix(xx=scale, yy=scale)))
    if all(shape.attributes["fill"] == "none" for shape, _ in shapes):
        return max(_stroke_width(shape) * mean_scale(matrix) for shape, matrix in shapes)
    thickness = min(svg.extent([_silhouette(shapes, "black")]))
    return thickness * 0.4 if node.tag == "text" else thickness


def _darkened(node, style):
    def darken(match):
        return match[0] if match[0] == style.ink else colours.dark(match[0], style.dark)

    paints = {name: colours.HEX.sub(darken, node.attributes[name]) for name in ("fill", "stroke")
              if name in node.attributes}  # fmt: skip
    children = [_darkened(child, style) for child in node.children]
    return Node(node.tag, node.attributes | paints, children, node.text)


def _with_sheen(node):
    """A plain fill brightens a little towards the top."""
    fill = node.attributes.get("fill", "")
    if node.tag not in SHAPES or not fill.startswith("#") or _stroke_width(node):
        return node
    return replace(node, attributes=node.attributes | {"fill": f"linear({colours.light(fill, 0.4)}, {fill} 60%)"})


def _gleam(shape):
    """Nearly white on a bright colour; a dark one keeps its hue, where white would look grey."""
    paints = shape.attributes["fill"] + " " + shape.attributes.get("stroke", "")
    base = next(iter(colours.HEX.findall(paints)), "#ffffff")
    brightness = max(colours.parse(base)[:3])
    return colours.mix(colours.light(colours.alpha(base, 1), 1.6), "#fffdf0", brightness**2)


class Painter:
    """Rewrites a drawing as plain SVG; `masks` collects the definitions that the result needs."""

    def __init__(self):
        self.masks = []

    def paint(self, node, parent_matrix):
        with blame(node.where):
            if "miniature" in node.attributes:
                # Painted as a frame of its own, so that its outlines shrink with it.
                attributes = {name: value for name, value in node.attributes.items() if name != "miniature"}
                return self.paint(replace(node, attributes=attributes), cairo.Matrix())
            matrix = _own_matrix(node) * parent_matrix
            marked = any(_is_marking(node, child) for child in node.children)
            if "toon" not in node.attributes and not marked:
                return self._plain(node, matrix)
            shapes = list(_shapes(node, matrix))
            if not shapes:
                return group([])
            effects = {name: value for name, value in node.attributes.items() if name in _EFFECTS}
            rest = {name: value for name, value in node.attributes.items() if name not in _EFFECTS}
            layers = self._layers(replace(node, attributes=rest), matrix, shapes)
        # The layers are in the frame's coordinates, where the light has one direction and lines one width.
        back_to_frame = cairo.Matrix(*matrix)
        back_to_frame.invert()
        return Node("g", effects, [group(layers, transform=transform_text(back_to_frame))])

    def _plain(self, node, matrix):
        children = [self.paint(child, matrix) for child in node.children if not _is_marking(node, child)]
        return Node(node.tag, dict(node.attributes), children, node.text)

    def _layers(self, node, matrix, shapes):
        if "toon" not in node.attributes:
            return [self._body(node, matrix, shapes)]
        style = _style(node.attributes["toon"], _thickness(node, mean_scale(matrix)))
        layers = []
        if style.drop:
            shadow = _silhouette(shapes, style.ink, grow=style.line)
            layers.append(group([shadow], opacity="0.3", transform=f"translate(0 {style.drop})"))
        if style.line:
            layers.append(_silhouette(shapes, style.ink, grow=style.line))
        if style.shade:
            lit_side = self._mask(_silhouette(shapes, "white", push=-style.shade))
            body = self._body(_with_sheen(node), matrix, shapes)
            layers += [_darkened(body, style), group([body], mask=lit_side)]
        else:
            layers.append(self._body(node, matrix, shapes))
        if style.light:
            layers.append(self._highlight(shapes, style))
        return layers

    def _body(self, node, matrix, shapes):
        """The node in its own colours, with its markings."""
        transform = transform_text(matrix)
        body = group([self._plain(node, matrix)], transform=transform)
        markings = [self.paint(child, matrix) for child in node.children if _is_marking(node, child)]
        if not markings:
            return body
        inside = self._mask(_silhouette(shapes, "white"))
        return group([body, group([group(markings, transform=transform)], mask=inside)])

    def _highlight(self, shapes, style):
        inset = style.light * 0.9
        crescent = self._mask(
            _silhouette(shapes, "white", grow=-inset), _silhouette(shapes, "black", push=inset + style.light)
        )
        return group([_silhouette(shapes, _gleam(shapes[0][0]))], mask=crescent, opacity=decimal(style.gloss))

    def _mask(self, *content):
        self.masks.append(Node("mask", _WHOLE_FRAME | {"id": f"m{len(self.masks)}"}, list(content)))
        return f"url(#m{len(self.masks) - 1})"
