"""The XML descriptions of animations and hurts that the game reads."""

import math
from xml.sax.saxutils import quoteattr

from .. import project
from ..cache import code_digest, digest
from ..errors import SourceError
from ..formulas import decimal
from .flattening import flatten
from .hurts import read_hurts
from .script import read_script
from .timeline import animate

_FILE_UNITS = 2.4  # To a design unit.
_LEAST_SKEW = 0.5  # Degrees; less than this passes for a plain rotation.


def find_scripts(folder, suffix):
    """The scripts by the name that the game knows them by."""
    scripts = {}
    for path in sorted(folder.rglob("*" + suffix)):
        if scripts.setdefault(path.stem, path) != path:
            raise SourceError(path, f"has the same name as {scripts[path.stem]}")
    return scripts


def _clip_attributes(skin):
    return f'name={quoteattr(skin.frame)} anchorX="{decimal(skin.anchor[0])}" anchorY="{decimal(skin.anchor[1])}"'


def _frame_element(opacity, x, y, scale_x, scale_y, x_angle, y_angle):
    """Every animation is parsed at start-up, so whatever has its default value is left out."""
    if math.isnan(opacity):
        return '<f v="0"/>'
    optional = {"x": decimal(x * _FILE_UNITS, 1), "y": decimal(y * _FILE_UNITS, 1), "r": decimal(x_angle, 1)}
    if abs((y_angle - x_angle + 180) % 360 - 180) >= _LEAST_SKEW:
        # The rotation stays: the game blends towards it from a frame without skew.
        optional |= {"skX": decimal(y_angle, 1), "skY": optional["r"]}
    text = "".join(f' {name}="{value}"' for name, value in optional.items() if value != "0")
    if opacity < 0.9995:
        text += f' a="{decimal(opacity * 100, 1)}"'
    return f'<f{text} scX="{decimal(scale_x, 3)}" scY="{decimal(scale_y, 3)}"/>'


def _layer_element(flat):
    layer = flat.layer
    marker = ' isMark="true"' if layer.is_marker else ""
    clips = [
        f"<d {_clip_attributes(skin)}" + (f" label={quoteattr(skin.label)}/>" if skin.label else "/>")
        for skin in layer.skins
    ]
    columns = flat.opacity, flat.matrices[:, 0, 2], flat.matrices[:, 1, 2], *flat.axes()
    frames = [_frame_element(*values) for values in zip(*(column.tolist() for column in columns))]
    names = f"name={quoteattr(layer.name)} flashName={quoteattr(layer.flash_name)}"
    return f"<l {names}{marker}>{''.join(clips + frames)}</l>\n"


def animation_xml(name, flat_layers):
    layers = "".join(map(_layer_element, flat_layers))
    return f'<animation name={quoteattr(name)} skew="true">\n{layers}</animation>\n'.encode()


def _hurt_element(hurt):
    pose = hurt.pose
    values = {"x": pose["x"] * _FILE_UNITS, "y": pose["y"] * _FILE_UNITS, "r": pose["r"]}
    values |= {"sX": pose["sx"], "sY": pose["sy"]}
    numbers = "".join(f' {name}="{decimal(value, 3)}"' for name, value in values.items())
    kind = 2 if hurt.is_bloody else 1
    return f'<d {_clip_attributes(hurt.skin)}{numbers} layer="layer*{kind}" rating="{hurt.rating}"/>'


def hurts_xml(name, parts, content_scale):
    """The game multiplies positions by the file's scale and by the art set's, so the former undoes the latter."""
    lines = [f'<animation name={quoteattr(name)} scale="{decimal(1 / (_FILE_UNITS * content_scale), 6)}">']
    for part, hurts in parts.items():
        # The game reads from the last element up; what comes before the blank one goes behind the part.
        elements = [_hurt_element(hurt) for hurt in hurts if hurt.is_behind] + ['<d isBlank="true"/>']
        elements += [_hurt_element(hurt) for hurt in hurts if not hurt.is_behind]
        lines += [f"<l name={quoteattr(part)} flashName={quoteattr(part)}>", *reversed(elements), "</l>"]
    return "\n".join([*lines, "</animation>\n"]).encode()


def bake_animations(folder, catalogue, cache):
    jobs, keys = {}, {}
    for name, path in find_scripts(folder, ".anim").items():
        statements = read_script(path, folder)
        layers = animate(statements, path, catalogue)
        skins = [layer.skins for layer in layers.values()]
        keys[name] = digest(code_digest("animation/*.py", "formulas.py"), name, statements, skins)
        jobs[keys[name]] = name, flatten(layers)
    cache.ensure(animation_xml, jobs)
    for name, key in keys.items():
        yield f"animations/{name}.xml", cache.load(key)

    for name, path in find_scripts(folder, ".hurt").items():
        parts = read_hurts(read_script(path, folder), catalogue)
        for art_set, content_scale in project.ART_SETS.items():
            yield f"{art_set}/{name}.xml", hurts_xml(name, parts, content_scale)
