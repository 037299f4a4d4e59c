"""The game's animations have no parents, so each layer's pose is worked out in the animation's own space."""

from dataclasses import dataclass

import numpy

from .rig import ancestry


@dataclass
class FlatLayer:
    """A layer with, for every frame, its 3 x 3 transform, its opacity, and which of its axes are mirrored."""

    layer: object
    matrices: numpy.ndarray
    opacity: numpy.ndarray
    mirrored: numpy.ndarray

    def axes(self):
        """For every frame: x scale, y scale, and the angles by which the x and the y axis are turned.

        A mirrored axis gets a negative scale and no half turn, so that the game blends between frames sensibly.
        """
        signs = numpy.where(self.mirrored, -1, 1)
        x_axis = (self.matrices[:, 0, 0] + 1j * self.matrices[:, 1, 0]) * signs[0]
        y_axis = (self.matrices[:, 1, 1] - 1j * self.matrices[:, 0, 1]) * signs[1]
        x_angle, y_angle = numpy.angle(x_axis, deg=True), numpy.angle(y_axis, deg=True)
        return abs(x_axis) * signs[0], abs(y_axis) * signs[1], x_angle, y_angle


def _own_matrices(channels):
    x_angle = numpy.radians(channels["r"])
    y_angle = numpy.radians(channels["r"] + channels["skew"])
    # An axis of no length would lose its direction.
    sx, sy = (numpy.where(channels[name] == 0, 1e-6, channels[name]) for name in ("sx", "sy"))
    zero = numpy.zeros_like(sx)
    rows = [
        [sx * numpy.cos(x_angle), -sy * numpy.sin(y_angle), channels["x"]],
        [sx * numpy.sin(x_angle), sy * numpy.cos(y_angle), channels["y"]],
        [zero, zero, zero + 1],
    ]
    return numpy.array(rows).transpose(2, 0, 1)


def _flat_layer(layer, layers):
    matrices, opacity, mirrored = numpy.identity(3), 1, False
    for link in ancestry(layer, layers):
        channels = link.channels
        matrices = _own_matrices(channels) @ matrices
        opacity = opacity * numpy.clip(channels["a"], 0, 1) * numpy.where(channels["show"], 1, numpy.nan)
        mirrored = mirrored ^ numpy.array([channels["sx"] < 0, channels["sy"] < 0])
    return FlatLayer(layer, matrices, opacity, mirrored)


def flatten(layers):
    """The exported layers, bottom first. A frame's opacity is NaN where the layer is hidden."""
    return [_flat_layer(layer, layers) for layer in layers.values() if not layer.is_bone]
