"""Plain SVG documents, and librsvg, which measures and draws them."""

import gi

gi.require_version("Rsvg", "2.0")
from gi.repository import GLib, Rsvg  # noqa: E402

from ..formulas import decimal
from . import colours
from .nodes import Node

_DEFAULTS = {
    "xmlns": "http://www.w3.org/2000/svg",
    "stroke-linecap": "round",
    "stroke-linejoin": "round",
    "font-family": "Yanone Kaffeesatz",
    "font-weight": "bold",
    "text-anchor": "middle",
}


def _define_gradients(root):
    identifiers = {}
    for node in list(root.walk()):
        for name in ("fill", "stroke"):
            paint = node.attributes.get(name, "")
            if paint not in identifiers and (gradient := colours.gradient(paint)):
                identifiers[paint] = gradient.attributes["id"] = f"g{len(identifiers)}"
                root.children.append(gradient)
            if paint in identifiers:
                node.attributes[name] = f"url(#{identifiers[paint]})"


def _open(root):
    try:
        return Rsvg.Handle.new_from_data(root.markup().encode())
    except GLib.Error as error:
        raise ValueError(error.message) from error


def extent(nodes):
    """The width and height of what the nodes paint."""
    _, ink, _ = _open(Node("svg", _DEFAULTS, nodes)).get_geometry_for_element(None)
    return ink.width, ink.height


def render(context, nodes, size):
    """Draws the nodes on a cairo context, of which they take `size` from the top left."""
    root = Node("svg", _DEFAULTS | {"width": decimal(size[0]), "height": decimal(size[1])}, list(nodes))
    _define_gradients(root)
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = size
    try:
        _open(root).render_document(context, viewport)
    except GLib.Error as error:
        raise ValueError(error.message) from error
