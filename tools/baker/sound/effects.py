"""Turns the "sound" statements of a recipe into samples."""

import zlib

import numpy as np

from ..errors import blame
from ..formulas import number, numbers
from .signals import RATE, amplitude, levelled, loudness, samples, with_echo
from .synthesis import LAYERS

# The ear judges a short sound by about this many seconds of it.
LOUDNESS_WINDOW = 0.15
LOUDNESS = -16
_INAUDIBLE = amplitude(-60)


class Layer:
    """One line of a sound: its clock, its share of the sound's chance, and its options read as numbers or curves."""

    def __init__(self, options, random):
        self._options = options
        self.unread = set(options)
        self.random = random
        self.length = self.number("length")
        if not 0.005 <= self.length <= 10:
            raise ValueError('"length=" should be between 0.005 and 10 seconds')
        self.time = np.arange(samples(self.length)) / RATE
        self.progress = self.time / self.length

    def _text(self, name, default):
        self.unread.discard(name)
        text = str(self._options.get(name, "" if default is None else default))
        if not text.strip():
            raise ValueError(f'"{name}=" is missing')
        return text

    def number(self, name, default=None):
        return number(self._text(name, default))

    def numbers(self, name, default=None):
        return numbers(self._text(name, default))

    def keys(self, name, default=None):
        """The shares of the length and the words of "a .2:b c". A key without a share gets an evenly spaced one."""
        keys = [word.rpartition(":") for word in self._text(name, default).split()]
        even = np.linspace(0, 1, len(keys))
        shares = [number(share) if share else place for (share, _, _), place in zip(keys, even)]
        if shares != sorted(shares):
            raise ValueError(f'the keys of "{name}=" are out of order')
        return shares, [word for _, _, word in keys]

    def curve(self, name, default=None):
        shares, words = self.keys(name, default)
        return np.interp(self.progress, shares, [number(word) for word in words])

    def hertz(self, name):
        curve = self.curve(name)
        if curve.min() < 20:
            raise ValueError(f'"{name}=" should be at least 20 hertz')
        return curve


def _envelope(layer):
    rise = np.minimum(layer.time / max(layer.number("attack", 0.002), 1 / RATE), 1)
    fall = np.minimum((layer.length - layer.time) / min(0.02, layer.length / 2), 1)
    return rise * fall * layer.curve("level", 1) * amplitude(-layer.number("fade", 0) * layer.progress)


def _layer_samples(statement, random):
    """The layer at the loudness of its gain, after the silence that leads up to it."""
    if len(statement.words) != 1 or statement.words[0] not in LAYERS:
        raise ValueError(f'"{" ".join(statement.words)}" is not one of the layers {", ".join(LAYERS)}')
    layer = Layer(statement.options, random)
    signal = LAYERS[statement.words[0]](layer) * _envelope(layer)
    signal *= amplitude(layer.number("gain", 0) - loudness(signal, LOUDNESS_WINDOW))
    signal = np.pad(signal, (samples(layer.number("at", 0)), 0))
    statement.allow(set(statement.options) - layer.unread)
    return signal


def effect_name(statement):
    with blame(statement.where):
        if statement.words[0] != "sound" or len(statement.words) != 2 or not statement.block:
            raise ValueError('expected "sound NAME" with its layers under it')
        return statement.words[1]


def render_effect(statement):
    random = np.random.default_rng(zlib.crc32(effect_name(statement).encode()))
    layers = []
    for line in statement.block:
        with blame(line.where):
            layers.append(_layer_samples(line, random))
    length = max(map(len, layers))
    signal = sum(np.pad(layer, (0, length - len(layer))) for layer in layers)

    with blame(statement.where):
        statement.allow({"gain", "echo"})
        if "echo" in statement.options:
            signal = with_echo(signal, *numbers(statement.options["echo"], 2), random)
        signal = levelled(signal, LOUDNESS + number(statement.options.get("gain", "0")), LOUDNESS_WINDOW)
        audible = np.flatnonzero(np.abs(signal) > _INAUDIBLE)
        if not audible.size:
            raise ValueError("the sound is silent")
    return signal[: audible[-1] + 1]
