"""The layers and bones of an animation, with their skins and rest poses."""

from dataclasses import dataclass

import numpy

from ..errors import SourceError, blame
from ..formulas import number, numbers

POSE_OPTIONS = {"at", "x", "y", "r", "s", "sx", "sy"}
SKIN_OPTIONS = {"pivot", "anchor", "label"}
_LAYER_OPTIONS = POSE_OPTIONS | SKIN_OPTIONS | {"skew", "a", "parent", "flash", "name"}


@dataclass
class Skin:
    frame: str
    anchor: tuple
    label: str


@dataclass
class Layer:
    """`channels` holds the layer's own pose (x, y, r, skew, sx, sy, a, show), each as one value a frame."""

    identifier: str
    name: str
    flash_name: str
    parent: str
    is_bone: bool
    is_marker: bool
    skins: list
    channels: dict
    where: str


def read_pose(options):
    x, y = numbers(options.get("at", "0,0"), 2)
    scale = numbers(options.get("s", "1"), 1, 2)

    def option(name, default):
        return number(options.get(name, default))

    return {
        "x": x + option("x", "0"),
        "y": y + option("y", "0"),
        "r": option("r", "0"),
        "skew": option("skew", "0"),
        "sx": scale[0] * option("sx", "1"),
        "sy": scale[-1] * option("sy", "1"),
        "a": option("a", "1"),
    }


def read_skin(frame_name, options, catalogue):
    frame = catalogue.find(frame_name)
    if "anchor" in options:
        anchor = tuple(numbers(options["anchor"], 2))
    else:
        anchor = frame.anchor(numbers(options["pivot"], 2) if "pivot" in options else None)
    return Skin(frame_name, anchor, options.get("label", ""))


def _skin_line(statement, defaults, catalogue):
    with blame(statement.where):
        if statement.words[0] != "skin" or len(statement.words) != 2:
            raise ValueError('a layer holds only lines of the form "skin PICTURE"')
        statement.allow(SKIN_OPTIONS)
        if "pivot" in statement.options:
            defaults = {name: value for name, value in defaults.items() if name != "anchor"}
        return read_skin(statement.words[1], defaults | statement.options, catalogue)


def _layer(statement, frame_count, catalogue):
    statement.allow(_LAYER_OPTIONS)
    if len(statement.words) < 2:
        raise ValueError("a layer needs a name")
    (keyword, identifier, *rest), options = statement.words, statement.options
    skins = [read_skin(word, options, catalogue) for word in rest if word not in ("hidden", "marker")]
    skins += [_skin_line(line, options, catalogue) for line in statement.block]
    pose = read_pose(options) | {"show": float("hidden" not in rest)}
    return Layer(
        identifier=identifier,
        name=options.get("name", options.get("flash", identifier)),
        flash_name=options.get("flash", identifier),
        parent=options.get("parent"),
        is_bone=keyword == "bone",
        is_marker="marker" in rest,
        skins=skins,
        channels={channel: numpy.full(frame_count, value) for channel, value in pose.items()},
        where=statement.where,
    )


def ancestry(layer, layers):
    """The layer, its parent, and so on up."""
    chain = [layer]
    while chain[-1].parent:
        if chain[-1].parent not in layers:
            raise SourceError(chain[-1].where, f'there is no layer "{chain[-1].parent}" to be the parent')
        if len(chain) > len(layers):
            raise SourceError(layer.where, "the parents go round in a circle")
        chain.append(layers[chain[-1].parent])
    return chain


def read_rig(statements, frame_count, catalogue):
    """The layers and bones by identifier, bottom first, all at rest."""
    layers = {}
    for statement in statements:
        if statement.words[0] in ("layer", "bone"):
            with blame(statement.where):
                layer = _layer(statement, frame_count, catalogue)
                if layers.setdefault(layer.identifier, layer) is not layer:
                    raise ValueError(f'there is already a layer "{layer.identifier}"; use flash= to share a name')
    return layers
