"""Filtering, measuring and levelling. A signal is an array of samples in -1..1, with two columns if it is stereo."""

import numpy as np

RATE = 44100
# Leaves room for the encoder's overshoot, and for an effect or two on top of the music.
PEAK = 0.56
_KNEE = 0.7 * PEAK


def samples(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def filtered(signal, response):
    """The signal with each frequency scaled by response(hertz). Its end is taken to join its start."""
    gains = response(np.fft.rfftfreq(len(signal), 1 / RATE))
    return np.fft.irfft(np.fft.rfft(signal.T) * gains, len(signal)).T


def _hearing(hertz):
    """The K-weighting of broadcast loudness meters: deaf to deep bass, 4 dB keener above 2 kHz."""
    squared = hertz**2
    return squared / (squared + 38**2) * np.sqrt((1500**2 + 2.5 * squared) / (1500**2 + squared))


def loudness(signal, window=None):
    """In LUFS, as two speakers play it: of the whole signal, or of its loudest `window` seconds."""
    span = samples(window) if window else len(signal)
    # A power of two, because other lengths can take the transform many times longer.
    padded = np.zeros((1 << max(len(signal), span).bit_length(), *signal.shape[1:]))
    padded[: len(signal)] = signal
    power = filtered(padded, _hearing) ** 2
    energy = np.cumsum(power.sum(axis=1) if signal.ndim == 2 else 2 * power)
    return 10 * np.log10(max((energy[span:] - energy[:-span]).max() / span, 1e-12)) - 0.691


def levelled(signal, target, window=None):
    """The signal at that loudness, with the few peaks that would pass PEAK rounded off."""
    signal = signal * amplitude(target - loudness(signal, window))
    excess = np.maximum(np.abs(signal) - _KNEE, 0)
    room = PEAK - _KNEE
    return signal - np.sign(signal) * (excess - room * np.tanh(excess / room))


def with_echo(signal, seconds, share, random):
    """The mono signal in a cave whose echo takes that long to die, and is `share` as strong."""
    time = np.arange(samples(seconds)) / RATE
    cave = filtered(random.standard_normal(len(time)), lambda hertz: 1 / (1 + (hertz / 3000) ** 2))
    cave *= amplitude(-50 * time / seconds) * np.minimum(time / 0.02, 1)
    cave *= share / np.linalg.norm(cave)
    cave[0] = 1
    length = len(signal) + len(cave)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(cave, size))[:length]
