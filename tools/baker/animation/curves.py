"""The value of a track over time: keys, a wave, a formula or a constant."""

from dataclasses import dataclass

import numpy

from ..formulas import number


def _bounce(t):
    arcs = [7.5625 * (t - centre / 2.75) ** 2 + low for centre, low in ((0, 0), (1.5, 0.75), (2.25, 0.9375))]
    last = 7.5625 * (t - 2.625 / 2.75) ** 2 + 0.984375
    return numpy.select([t < 1 / 2.75, t < 2 / 2.75, t < 2.5 / 2.75], arcs, last)


_EASES = {
    "linear": lambda t: t,
    "in": lambda t: t**2,
    "out": lambda t: 1 - (1 - t) ** 2,
    "inout": lambda t: t * t * (3 - 2 * t),
    "in3": lambda t: t**3,
    "out3": lambda t: 1 - (1 - t) ** 3,
    "windup": lambda t: t * t * (2.7 * t - 1.7),
    "back": lambda t: 1 + (t - 1) ** 2 * (2.7 * (t - 1) + 1.7),
    "elastic": lambda t: 1 - 2 ** (-7 * t) * (1 - t) * numpy.cos(t * numpy.pi * 5),
    "bounce": _bounce,
    "step": numpy.floor,
}


@dataclass
class _Key:
    time: float
    value: numpy.ndarray
    ease: str = None


def frame_time(text, length):
    """A time in frames, or as a percentage of `length`."""
    return number(text[:-1]) / 100 * length if text.endswith("%") else number(text)


def _pair(text):
    values = [number(piece) for piece in text.split(",")]
    if len(values) > 2:
        raise ValueError(f'"{text}" has more than two numbers')
    return numpy.array([values[0], values[-1]])


def _keys(words, length):
    keys = []
    for word in words:
        if word in _EASES and keys:
            keys[-1].ease = word
        elif ":" in word:
            time, value = word.split(":", 1)
            keys.append(_Key(frame_time(time, length), _pair(value)))
        else:
            raise ValueError(f'"{word}" is neither a key (time:value) nor an ease')
    if any(later.time < earlier.time for earlier, later in zip(keys, keys[1:])):
        raise ValueError("the keys are not in the order of their times")
    return keys


def _slope(keys, index):
    """The smooth curve's slope at a key: flat at the ends and at turning points, so that it never overshoots."""
    if not 0 < index < len(keys) - 1:
        return 0
    before, after = ((b.value - a.value) / max(b.time - a.time, 1e-9) for a, b in
                     (keys[index - 1 : index + 1], keys[index : index + 2]))  # fmt: skip
    return numpy.divide(2 * before * after, before + after, out=numpy.zeros(2), where=before * after > 0)


def _through_keys(keys, times, stepped):
    values = numpy.tile(keys[0].value, (len(times), 1))
    for index, (start, end) in enumerate(zip(keys, keys[1:])):
        span = end.time - start.time
        inside = (times >= start.time) & (times < end.time)
        t = (times[inside, None] - start.time) / max(span, 1e-9)
        values[inside] = start.value + (end.value - start.value) * _EASES["step" if stepped else end.ease or "inout"](t)
        if not stepped and not end.ease:
            values[inside] += span * t * (1 - t) * (_slope(keys, index) * (1 - t) - _slope(keys, index + 1) * t)
    values[times >= keys[-1].time] = keys[-1].value
    if stepped:
        values[times < keys[0].time] = numpy.nan
    return values


def _wave(words, options, times, length):
    if len(words) < 2 or set(words[2:]) - {"decay"}:
        raise ValueError('a wave reads "wave AMPLITUDE [cycles= period= phase= decay]"')
    length = max(length, 1)
    period = number(options["period"]) if "period" in options else length / number(options.get("cycles", "1"))
    wave = numpy.sin(2 * numpy.pi * (times / period + number(options.get("phase", "0"))))
    if "decay" in words:
        wave *= numpy.clip(1 - times / length, 0, 1) ** 1.5 * (times >= 0)
    return wave[:, None] * _pair(words[1])


def sample(words, options, times, length, index, neutral, stepped):
    """A row of two values for each time, for the track's index-th layer.

    A wave swings about `neutral`. A `stepped` track jumps from key to key, and is NaN before the first.
    """
    times = times - frame_time(options.get("delay", "0"), length) - index * frame_time(options.get("lag", "0"), length)
    if "wrap" in words:
        times = times % max(length, 1)
        words = [word for word in words if word != "wrap"]
    if not words:
        raise ValueError("the track has no values")
    if words[0] == "wave":
        return neutral + _wave(words, options, times, length)
    if words[0] == "=":
        formula = " ".join(words[1:])
        values = [number(formula, f=time, t=time / max(length, 1), i=index) for time in times.tolist()]
        return numpy.array(values).reshape(-1, 1).repeat(2, axis=1)
    if len(words) == 1 and ":" not in words[0]:
        return numpy.tile(_pair(words[0]), (len(times), 1))
    return _through_keys(_keys(words, length), times, stepped)
