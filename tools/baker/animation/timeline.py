"""Applies a script's ranges and tracks to its rig."""

import fnmatch
from dataclasses import dataclass

import numpy

from ..errors import SourceError, blame
from ..formulas import number
from . import curves
from .rig import read_rig

_ADDED = {"x": ["x"], "y": ["y"], "xy": ["x", "y"], "at": ["x", "y"], "r": ["r"], "skew": ["skew"]}
_MULTIPLIED = {"s": ["sx", "sy"], "sx": ["sx"], "sy": ["sy"], "a": ["a"]}
_MIRRORED = ("x", "r", "skew")
_TRACK_OPTIONS = {"delay", "lag", "cycles", "period", "phase"}
_SLACK = 1e-6


@dataclass
class _Range:
    """Some frames of the animation, each with its time within the range and how strongly tracks act on it."""

    frames: numpy.ndarray
    times: numpy.ndarray
    weights: numpy.ndarray
    length: float

    def inner(self, statement):
        statement.allow({"times", "fade"})
        if len(statement.words) > 3:
            raise ValueError("a range has a first and a last frame")
        bounds = [curves.frame_time(word, self.length) for word in statement.words[1:]] or [0, self.length]
        first, length = bounds[0], bounds[-1] - bounds[0]
        if length < 0:
            raise ValueError("the range ends before it starts")
        inside = (self.times > first - _SLACK) & (self.times < first + length + _SLACK)
        times, weights = numpy.clip(self.times[inside] - first, 0, length), self.weights[inside]
        if fade := number(statement.options.get("fade", "0")):
            ramp = numpy.clip(numpy.minimum(times, length - times) / fade, 0, 1)
            weights = weights * ramp * ramp * (3 - 2 * ramp)
        repeats = number(statement.options.get("times", "1"))
        if repeats > 1 and length > 0:
            times = numpy.where(times < length - _SLACK, times % (length / repeats), length / repeats)
            length /= repeats
        return _Range(self.frames[inside], times, weights, length)


def _targets(names, layers):
    """Each layer that a track names, and whether it is mirrored. A pattern may match nothing."""
    for name in names.split(","):
        pattern = name.removeprefix("-")
        if pattern not in layers and not set(pattern) & set("*?["):
            raise ValueError(f'there is no layer "{pattern}"')
        for identifier in [pattern] if pattern in layers else fnmatch.filter(layers, pattern):
            yield layers[identifier], name.startswith("-")


def _apply_track(statement, span, layers):
    names, _, name = statement.words[0].rpartition(".")
    if not names or statement.block or not (name in _ADDED or name in _MULTIPLIED or name == "show"):
        raise ValueError(f'"{statement.words[0]}" is neither a statement that can stand here nor LAYER.property')
    statement.allow(_TRACK_OPTIONS)
    for index, (layer, mirrored) in enumerate(_targets(names, layers)):
        values = curves.sample(
            statement.words[1:], statement.options, span.times, span.length, index,
            neutral=float(name in _MULTIPLIED), stepped=name == "show",
        ).T  # fmt: skip
        for channel, column in zip(_ADDED.get(name, ()), values):
            sign = -1 if mirrored and channel in _MIRRORED else 1
            layer.channels[channel][span.frames] += column * span.weights * sign
        for channel, column in zip(_MULTIPLIED.get(name, ()), values):
            layer.channels[channel][span.frames] *= 1 + (column - 1) * span.weights
        if name == "show":
            keyed = ~numpy.isnan(values[0])
            layer.channels["show"][span.frames[keyed]] = values[0][keyed] > 0.5


def _apply(statements, span, layers):
    for statement in statements:
        with blame(statement.where):
            if statement.words[0] == "range":
                _apply(statement.block, span.inner(statement), layers)
            else:
                _apply_track(statement, span, layers)


def _whole_range(statements, path):
    declarations = [statement for statement in statements if statement.words[0] == "frames"]
    if not declarations:
        raise SourceError(path, 'the animation needs a line "frames N"')
    words = declarations[-1].words
    with blame(declarations[-1].where):
        if len(words) < 2 or words[2:] not in ([], ["loop"]) or number(words[1]) < 1:
            raise ValueError('this should read "frames N" or "frames N loop"')
    count = round(number(words[1]))
    frames = numpy.arange(count)
    return _Range(frames, frames.astype(float), numpy.ones(count), count if "loop" in words else count - 1)


def animate(statements, path, catalogue):
    """The layers and bones by identifier, each with its own pose in every frame."""
    whole = _whole_range(statements, path)
    layers = read_rig(statements, len(whole.frames), catalogue)
    _apply([each for each in statements if each.words[0] not in ("layer", "bone", "frames")], whole, layers)
    return layers
