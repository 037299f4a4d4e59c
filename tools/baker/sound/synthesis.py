"""The layers that effects are made of. Each takes a Layer and gives its samples at any strength."""

import numpy as np

from .signals import RATE, filtered, samples

_HIGHEST_HARMONIC = 8000
_GRAIN = 512

# The first three formants of a human throat, in hertz.
_VOWELS = {
    "ee": (280, 2250, 3000),
    "eh": (540, 1850, 2500),
    "ae": (700, 1700, 2450),
    "ah": (760, 1150, 2500),
    "uh": (600, 1200, 2400),
    "oh": (480, 820, 2450),
    "oo": (310, 760, 2250),
    "m": (250, 1050, 2200),
    "ng": (290, 1900, 2600),
}
_UPPER_FORMANTS = (3500, 4500)


def _wander(layer, hertz):
    """A smooth random line of about unit size that turns that many times a second."""
    knots = np.arange(0, layer.length + 2 / hertz, 1 / hertz)
    return np.interp(layer.time, knots, layer.random.standard_normal(len(knots)))


def _flutter(layer):
    return np.sin(2 * np.pi * np.cumsum(layer.curve("rate", 8)) / RATE)


def _pitch(layer):
    semitones = layer.curve("vibrato", 0) * _flutter(layer) + layer.curve("jitter", 0) * _wander(layer, 90)
    return layer.hertz("pitch") * 2 ** (semitones / 12)


def _tremolo(layer):
    return 1 - layer.curve("tremolo", 0) * (1 - _flutter(layer)) / 2


def _phase(hertz):
    return 2 * np.pi * np.cumsum(hertz) / RATE


def _shaped_noise(layer, response):
    """Noise whose spectrum at each sample index is response(hertz, index), built from overlapping grains."""
    hop = _GRAIN // 2
    count = len(layer.time)
    starts = np.arange(0, count + hop, hop)
    source = layer.random.standard_normal(starts[-1] + _GRAIN)
    window = np.sin(np.pi * (np.arange(_GRAIN) + 0.5) / _GRAIN)
    hertz = np.maximum(np.fft.rfftfreq(_GRAIN, 1 / RATE), 1)
    result = np.zeros_like(source)
    for start in starts:
        spectrum = np.fft.rfft(source[start : start + _GRAIN] * window) * response(hertz, min(start, count - 1))
        result[start : start + _GRAIN] += np.fft.irfft(spectrum) * window
    return result[hop : hop + count]


def tone(layer):
    phase = _phase(_pitch(layer))
    harmonics = enumerate(layer.numbers("harmonics", "1"), 1)
    return sum(strength * np.sin(number * phase) for number, strength in harmonics) * _tremolo(layer)


def noise(layer):
    centre, octaves = layer.hertz("pitch"), layer.curve("width", 1)
    band = _shaped_noise(layer, lambda hertz, at: np.exp(-2 * (np.log2(hertz / centre[at]) / octaves[at]) ** 2))
    return band * np.exp(layer.curve("rough", 0) * _wander(layer, 45)) * _tremolo(layer)


def _ring(time, hertz, partials, decay):
    """Something struck: its higher partials are weaker and die sooner."""
    audible = [ratio for ratio in partials if hertz * ratio < RATE / 2]
    phase = 2 * np.pi * hertz * time
    return sum(np.sin(ratio * phase) * np.exp(-time * ratio**0.7 / decay) / ratio for ratio in audible)


def knock(layer):
    partials = layer.numbers("partials", "1 1.6 2.3 3.4")
    return _ring(layer.time, layer.hertz("pitch")[0], partials, layer.number("ring", 0.03))


def rubble(layer):
    """Many small knocks around the pitch, thinning out towards the end."""
    centre, ring = layer.hertz("pitch"), layer.number("ring", 0.008)
    time = np.arange(samples(ring * 7)) / RATE
    result = np.zeros(len(centre) + len(time))
    for share in layer.random.random(round(layer.number("count", 20))):
        start = int(share**1.7 * len(centre))
        hertz = centre[start] * 2 ** layer.random.uniform(-1, 1)
        stone = _ring(time, hertz, [1, *layer.random.uniform(1.2, 3.8, 4)], ring)
        result[start : start + len(time)] += stone * layer.random.uniform(0.25, 1)
    return result[: len(centre)]


def _formants(layer):
    """Five rows of frequencies over time, for a throat `size` times as long as a human's."""
    shares, names = layer.keys("vowels", "ah")
    if unknown := [name for name in names if name not in _VOWELS]:
        raise ValueError(f'"{unknown[0]}" is not one of the vowels {", ".join(_VOWELS)}')
    rows = zip(*(_VOWELS[name] + _UPPER_FORMANTS for name in names))
    return np.array([np.interp(layer.progress, shares, row) for row in rows]) / layer.number("size", 1)


def _throat(hertz, formants):
    """The gain of a chain of resonators."""
    gain = 1
    for formant in formants:
        bandwidth = 70 + 0.07 * formant
        gain = gain * formant**2 / np.sqrt((formant**2 - hertz**2) ** 2 + (bandwidth * hertz) ** 2)
    return gain


def _unit(signal):
    return signal / signal.std()


def voice(layer):
    """Buzzing vocal folds and breath, both heard through a throat that moves from vowel to vowel."""
    pitch, formants, tilt = _pitch(layer), _formants(layer), layer.number("tilt", 1)
    phase = _phase(pitch)
    buzz = sum(
        np.sin(number * phase + number**2 * 0.1) * _throat(number * pitch, formants) / number**tilt
        for number in range(1, max(2, int(_HIGHEST_HARMONIC / pitch.mean())))
    )
    # Folds that close unevenly add tones between the harmonics, which is heard as a growl.
    buzz *= 1 + layer.curve("growl", 0) * (0.7 * np.sin(phase / 2) + 0.5 * _wander(layer, 160))
    breath = _shaped_noise(layer, lambda hertz, at: _throat(hertz, formants[:, at])) * (1 + 0.6 * np.sin(phase))
    cry = (_unit(buzz) + layer.curve("breath", 0.1) * _unit(breath)) * _tremolo(layer)
    return filtered(cry, lambda hertz: hertz**2 / (hertz**2 + 60**2))


LAYERS = {function.__name__: function for function in (tone, noise, knock, rubble, voice)}
