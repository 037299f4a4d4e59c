"""A sheet file: its palettes, classes and symbols, and the frames that it defines."""

import re
from dataclasses import dataclass

from .. import project
from ..errors import SourceError, blame
from ..formulas import evaluate, loop_bindings, number, numbers, substitute
from .nodes import read_tree

_RULE = re.compile(r"([^{}]+)\{((?:[^{}]|\{[^{}]*\})*)\}")
_FRAME_DEFAULTS = ("size", "origin", "density", "trim", "season", "palette")


def declarations(text, separator):
    """The pairs of "a: 1; b: 2" or "a=1; b=2"."""
    pairs = [piece.split(separator, 1) for piece in text.split(";") if piece.strip()]
    if any(len(pair) != 2 for pair in pairs):
        raise ValueError(f'"{text.strip()}" should read "name{separator}value; name{separator}value"')
    return {name.strip(): value.strip() for name, value in pairs}


def assign(text, variables, scope=None):
    """The variables that a `set` attribute gives; each value may use `variables` and those before it."""
    assigned = dict(scope or {})
    for name, value in declarations(text, "=").items():
        if name not in (scope or ()):
            assigned[name] = substitute(value, {**variables, **assigned})
    return assigned


def is_kept(attributes, variables):
    """Whether an element's `season` and `if` let it through."""
    seasons = substitute(attributes.get("season", ""), variables).replace(",", " ").split()
    for season in seasons:
        if season not in project.SEASONS:
            raise ValueError(f'unknown season "{season}"')
    if seasons and variables["season"] not in seasons:
        return False
    return "if" not in attributes or bool(evaluate(substitute(attributes["if"], variables)))


def turns(attributes, variables):
    """The loop variables of each copy of an element."""
    return loop_bindings(substitute(attributes["for"], variables)) if "for" in attributes else [{}]


@dataclass
class Frame:
    """One named picture. `own` holds the variables that the frame itself sets."""

    name: str
    sheet: "Sheet"
    node: object
    season: str
    attributes: dict
    own: dict
    base: "Frame" = None

    def setting(self, name, default=None):
        """An attribute of this frame, of the frame that it is like, or of its sheet."""
        if name in self.attributes:
            return self.attributes[name]
        return self.base.setting(name, default) if self.base else self.sheet.defaults.get(name, default)

    @property
    def size(self):
        width, height = numbers(self.setting("size", ""), 2)
        if min(width, height) <= 0:
            raise ValueError("a frame's size must be above zero")
        return width, height

    @property
    def density(self):
        return number(self.setting("density", "1"))

    @property
    def origin(self):
        """Where the drawing's (0, 0) lies, from the top left, before any flip."""
        text = self.setting("origin", "0 0")
        return tuple(side / 2 for side in self.size) if text == "center" else tuple(numbers(text, 2))

    def anchor(self, pivot=None):
        """A point of the drawing, by default the frame's pivot, in the frame's unit square."""
        if pivot is None and self.setting("origin") is None:
            return 0.5, 0.5
        shares = [(start + offset) / side for start, offset, side in zip(self.origin, pivot or (0, 0), self.size)]
        return tuple(1 - share if axis in self.setting("flip", "") else share for axis, share in zip("xy", shares))


class Sheet:
    """What a sheet doesn't define itself, it finds in the library's sheets."""

    def __init__(self, path, library=()):
        self.path = path
        self._library = library
        self._root = read_tree(path)
        self.defaults = {name: value for name, value in self._root.attributes.items() if name in _FRAME_DEFAULTS}
        self._ids = {}
        self._classes = {}
        self._palettes = []
        self._variables = {}
        for node in self._root.walk():
            with blame(node.where):
                self._register(node)

    def _register(self, node):
        if "id" in node.attributes and self._ids.setdefault(node.attributes["id"], node) is not node:
            raise ValueError(f'the id "{node.attributes["id"]}" is used twice')
        if node.tag == "palette":
            self._palettes.append(node)
        elif node.tag == "style":
            for selectors, body in _RULE.findall(re.sub(r"/\*.*?\*/", "", node.text, flags=re.DOTALL)):
                for selector in map(str.strip, selectors.split(",")):
                    if not re.fullmatch(r"\.[\w-]+", selector):
                        raise ValueError(f'"{selector}" is not a class selector')
                    self._classes.setdefault(selector[1:], {}).update(declarations(body, ":"))

    def find(self, identifier):
        for sheet in (self, *self._library):
            if identifier in sheet._ids:
                return sheet._ids[identifier]
        raise ValueError(f'nothing has the id "{identifier}"')

    def style(self, class_name):
        for sheet in (self, *self._library):
            if class_name in sheet._classes:
                return sheet._classes[class_name]
        raise ValueError(f'unknown class "{class_name}"')

    def variables(self, season):
        if season not in self._variables:
            variables = {"season": season}
            for palette in (node for sheet in (*self._library, self) for node in sheet._palettes):
                with blame(palette.where):
                    if is_kept(palette.attributes, variables):
                        for name, value in palette.attributes.items():
                            if name != "season":
                                variables[name] = substitute(value, variables)
            self._variables[season] = variables
        return self._variables[season]

    def frames(self, season):
        """The frames that the sheet has in this season; `like` is left for the catalogue to resolve."""
        for node in self._root.children:
            if node.tag == "frame":
                with blame(node.where):
                    yield from self._copies(node, season)
            elif any(inner.tag == "frame" for inner in node.walk()):
                raise SourceError(node.where, "frames belong directly in <svg>")

    def _copies(self, node, season):
        attributes = {name: self.defaults[name] for name in ("season", "palette") if name in self.defaults}
        attributes.update(node.attributes)
        for own in turns(attributes, self.variables(season)):
            shown_season = substitute(attributes.get("palette", season), own)
            variables = {**self.variables(shown_season), **own}
            if not is_kept(attributes, variables):
                continue
            own.update(assign(attributes.get("set", ""), variables))
            variables.update(own)
            values = {name: substitute(text, variables) for name, text in attributes.items() if name != "set"}
            if "name" not in values:
                raise ValueError("a frame needs a name")
            yield Frame(values["name"], self, node, shown_season, values, own)
