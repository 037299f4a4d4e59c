"""Plays an ABC score on the General MIDI sound font and closes it into a loop."""

import os
import re
import tempfile
from pathlib import Path

import numpy as np

from .programs import run
from .signals import RATE, levelled, samples

LOUDNESS = -19
_SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
_SETTINGS = {
    "synth.dynamic-sample-loading": 1,
    "synth.chorus.active": 0,
    "synth.reverb.room-size": 0.6,
    "synth.reverb.damp": 0.35,
    "synth.reverb.width": 0.9,
    "synth.reverb.level": 0.7,
}
_COMPLAINT = re.compile(r"^(?:Error|Warning).*", re.MULTILINE)


def _write_midi(score, path):
    abc = path.with_suffix(".abc")
    abc.write_bytes(score)
    # A bar or a voice of the wrong length is only a warning to abc2midi, but it throws the voices out of step.
    if complaint := _COMPLAINT.search(run("abcmidi", "abc2midi", abc, "-o", path)):
        raise ValueError(complaint[0])
    if not path.exists():
        raise ValueError("there is no tune in the file")


def _seconds(midi):
    """How long the written bars last."""
    events = run("abcmidi", "mftext", midi)
    ticks_per_beat = int(re.search(r"division=(\d+)", events)[1])
    tempos = set(re.findall(r"quarter-note=(\d+)", events))
    if len(tempos) != 1:
        raise ValueError("a tune should keep one tempo")
    # abc2midi ends each track a few ticks late.
    beats = round(max(map(int, re.findall(r"Time=(\d+) +Meta event, end of track", events))) / ticks_per_beat)
    return beats * int(tempos.pop()) / 1e6


def _perform(midi):
    """The tune in stereo, up to where its last notes have died away."""
    if not _SOUND_FONT.exists():
        raise ValueError(f"{_SOUND_FONT} is missing; install the package fluid-soundfont-gm")
    raw = midi.with_suffix(".raw")
    # An empty command file keeps the user's own FluidSynth settings out of the bake.
    options = ["-niq", "-f", os.devnull, "-r", str(RATE), "-T", "raw", "-O", "float", "-E", "little", "-F", raw]
    settings = [word for name, value in _SETTINGS.items() for word in ("-o", f"{name}={value}")]
    run("fluidsynth", "fluidsynth", *options, *settings, _SOUND_FONT, midi)
    return np.fromfile(raw, "<f4").reshape(-1, 2)


def _looped(signal, length):
    """What rings on past the end is laid over the start, as it would sound if the players went round again."""
    return np.pad(signal, ((0, -len(signal) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)


def render_tune(score):
    with tempfile.TemporaryDirectory() as folder:
        midi = Path(folder) / "tune.mid"
        _write_midi(score, midi)
        length = samples(_seconds(midi))
        return levelled(_looped(_perform(midi), length), LOUDNESS)
