"""Turns a frame into a drawing that refers to nothing outside itself.

Variables, loops, classes, symbols and placement are resolved here. What remains beyond plain SVG (toon and
gradients in place) is left to the rasteriser, which runs only for drawings that the cache hasn't seen.
"""

import re
from dataclasses import dataclass, field, replace

from ..cache import digest
from ..errors import SourceError, blame
from ..formulas import decimal, number, substitute
from . import colours
from .geometry import EXTRA_SHAPES, checked_length, checked_path
from .nodes import SHAPES, Node, group
from .sheets import assign, declarations, is_kept, turns

_DEFINITIONS = set("defs symbol style palette linearGradient radialGradient clipPath mask pattern filter".split())
_KNOWN = SHAPES | _DEFINITIONS | EXTRA_SHAPES.keys() | {"g", "use", "stop", "tspan"}
_CONTROLS = {"id", "for", "if", "season", "set", "class", "style"}
_PAINTS = ("fill", "stroke", "stop-color", "flood-color")
_LENGTHS = set("x y x1 y1 x2 y2 cx cy r rx ry width height stroke-width opacity".split())
_INHERITED = ("fill", "stroke", "stroke-width", "font-size")
_REFERENCE = re.compile(r"url\(#([^)]+)\)")
_MAX_DEPTH = 60


@dataclass
class Drawing:
    """A frame's content, with (0, 0) at its top left. Its repr() says all about how it looks."""

    size: tuple
    content: Node
    definitions: list
    where: str = field(repr=False)


@dataclass
class _Context:
    sheet: object
    season: str
    own: dict  # Variables set on the way here, which outrank any palette or symbol default.
    inherited: dict
    depth: int = 0

    @property
    def variables(self):
        return {**self.sheet.variables(self.season), **self.own}

    def with_variables(self, own):
        return replace(self, own={**self.own, **own}) if own else self


def draw(frame, catalogue):
    expander = _Expander(catalogue)
    with blame(frame.node.where):
        content = expander.frame(frame, _Context(frame.sheet, frame.season, {}, {}))
    return Drawing(frame.size, content, list(expander.definitions.values()), frame.node.where)


def _placement(attributes):
    steps = [attributes.pop("transform", "")]
    for name, function in (("at", "translate"), ("rotate", "rotate"), ("scale", "scale")):
        if name in attributes:
            steps.append(f"{function}({attributes.pop(name)})")
    return "".join(steps)


def _moved(node, transform):
    attributes = {**node.attributes, "transform": transform + node.attributes.get("transform", "")}
    return replace(node, attributes=attributes)


def _ungrouped(nodes):
    """A clip path may hold shapes only."""
    for node in nodes:
        if node.tag == "g":
            yield from _ungrouped(_moved(child, node.attributes.get("transform", "")) for child in node.children)
        else:
            yield node


class _Expander:
    def __init__(self, catalogue):
        self._catalogue = catalogue
        self.definitions = {}

    def frame(self, frame, context):
        (width, height), (x, y), flip = frame.size, frame.origin, frame.setting("flip", "")
        transform = f"translate({width} 0)scale(-1 1)" if "x" in flip else ""
        transform += f"translate(0 {height})scale(1 -1)" if "y" in flip else ""
        return group(self._frame_content(frame, context), transform=f"{transform}translate({x} {y})")

    def _frame_content(self, frame, context):
        context = replace(context, sheet=frame.sheet, own={**frame.own, **context.own})
        base = self._frame_content(frame.base, context) if frame.base else []
        return base + self._children(frame.node, context)

    def _children(self, node, context):
        drawn = (child for child in node.children if child.tag not in _DEFINITIONS)
        return [copy for child in drawn for copy in self._copies(child, context)]

    def _copies(self, node, context):
        """An element once for each turn of its loop, and its twins."""
        if context.depth > _MAX_DEPTH:
            raise SourceError(node.where, "this element uses itself")
        copies = []
        with blame(node.where):
            for own in turns(node.attributes, context.variables):
                turn = context.with_variables(own)
                if is_kept(node.attributes, turn.variables):
                    copies.append(self._element(node, turn))
                    if axis := copies[-1].attributes.pop("twin", None):
                        copies.append(_moved(copies[-1], f"translate({2 * number(axis)} 0)scale(-1 1)"))
        return copies

    def _element(self, node, context):
        if node.tag not in _KNOWN and not node.tag.startswith("fe"):
            raise ValueError(f"unknown element <{node.tag}>")
        if "set" in node.attributes:
            defaults_only = context.own if node.tag == "symbol" else None
            context = context.with_variables(assign(node.attributes["set"], context.variables, defaults_only))
        attributes = self._attributes(node, context)
        inherited = context.inherited | {name: attributes[name] for name in _INHERITED if name in attributes}
        context = replace(context, inherited=inherited, depth=context.depth + 1)

        tag = "g" if node.tag in ("use", "symbol") else node.tag
        children = self._used(attributes, context) if node.tag == "use" else []
        if tag in EXTRA_SHAPES:
            tag, attributes["d"] = "path", EXTRA_SHAPES[tag](attributes)
        if tag in SHAPES:
            attributes = {"fill": "none" if "stroke" in inherited else "#000000"} | inherited | attributes
            context = replace(context, inherited={})
        children += self._children(node, context)
        text = substitute(node.text, context.variables) if tag in ("text", "tspan") else ""
        return Node(tag, attributes, children, text, node.where)

    def _attributes(self, node, context):
        variables = context.variables
        written = {}
        for class_name in substitute(node.attributes.get("class", ""), variables).split():
            written.update(context.sheet.style(class_name))
        written.update({name: value for name, value in node.attributes.items() if name not in _CONTROLS})
        written.update(declarations(node.attributes.get("style", ""), ":"))

        attributes = {name.removeprefix("xlink:"): substitute(value, variables) for name, value in written.items()}
        for name, value in attributes.items():
            if name in _PAINTS:
                value = colours.resolve(value)
            elif name in _LENGTHS:
                value = checked_length(value)
            elif name == "d":
                value = checked_path(value)
            if "url(" in value:
                value = _REFERENCE.sub(lambda match: f"url(#{self._define(match[1], context)})", value)
            attributes[name] = value
        if "href" in attributes and node.tag != "use":
            attributes["href"] = "#" + self._define(attributes["href"][1:], context)
        if "toon" in attributes:
            attributes["toon"] = f"line={variables['line']} ink={variables['ink']} {attributes['toon']}"
        if "blur" in attributes:
            attributes["filter"] = f"url(#{self._blur(attributes.pop('blur'))})"
        if transform := _placement(attributes):
            attributes["transform"] = transform
        return attributes

    def _used(self, attributes, context):
        shift = f"translate({attributes.pop('x', 0)} {attributes.pop('y', 0)})"
        if "frame" in attributes:
            frame = self._catalogue.find(attributes.pop("frame"), context.season)
            x, y = (decimal(-share * side) for share, side in zip(frame.anchor(), frame.size))
            return [_moved(self.frame(frame, context), f"{shift}translate({x} {y})")]
        target = context.sheet.find(attributes.pop("href", "").removeprefix("#"))
        return [_moved(copy, shift) for copy in self._copies(target, context)]

    def _define(self, identifier, context):
        """Copies a gradient, clip path or the like as the variables here make it; gives the copy's id."""
        node = context.sheet.find(identifier)
        if context.depth > _MAX_DEPTH:
            raise SourceError(node.where, "this element uses itself")
        with blame(node.where):
            definition = self._element(node, replace(context, inherited={}, depth=context.depth + 1))
        if definition.tag == "clipPath":
            definition.children = list(_ungrouped(definition.children))
        return self._keep(definition)

    def _blur(self, deviation):
        region = {"filterUnits": "userSpaceOnUse", "x": "-4000", "y": "-4000", "width": "8000", "height": "8000"}
        blur = Node("feGaussianBlur", {"stdDeviation": deviation})
        return self._keep(Node("filter", region | {"color-interpolation-filters": "sRGB"}, [blur]))

    def _keep(self, definition):
        identifier = definition.attributes["id"] = "d" + digest(definition)[:12]
        self.definitions[identifier] = definition
        return identifier
