"""The outside programs that the sound step runs."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from .signals import RATE


def run(package, *command, feed=b""):
    """What the command printed. A failure is a ValueError, for the caller to blame on its source."""
    try:
        result = subprocess.run(command, input=feed, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False)
    except FileNotFoundError as error:
        raise ValueError(f"{command[0]} is missing; install the package {package}") from error
    printed = result.stdout.decode(errors="replace")
    if result.returncode:
        raise ValueError(f"{command[0]} failed: {printed.strip()}")
    return printed


def mp3_bytes(signal):
    mode = "j" if signal.ndim == 2 else "m"
    raw = np.round(signal * 32767).astype("<i2").tobytes()
    with tempfile.TemporaryDirectory() as folder:
        # Only in a real file can LAME go back to write the header that tells decoders what padding to drop.
        path = Path(folder) / "sound.mp3"
        options = f"--quiet --noreplaygain -r -s {RATE / 1000} --resample {RATE / 1000} -m {mode} -V 3"
        run("lame", "lame", *options.split(), "-", path, feed=raw)
        return path.read_bytes()
