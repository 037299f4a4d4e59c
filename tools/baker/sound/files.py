"""Bakes every recipe and score into MP3 files."""

from ..animation.script import read_script
from ..cache import code_digest, digest
from ..errors import SourceError, blame
from .effects import effect_name, render_effect
from .music import render_tune
from .programs import mp3_bytes


def _encoded(render, where, source):
    with blame(where):
        return mp3_bytes(render(source))


def _sounds(folder):
    """Each sound's name, and the arguments of _encoded for it."""
    for path in sorted(folder.rglob("*.sfx")):
        for statement in read_script(path, folder):
            yield effect_name(statement), render_effect, statement.where, statement
    for path in sorted(folder.rglob("*.abc")):
        yield path.stem, render_tune, path, path.read_bytes()


def bake_sounds(folder, cache):
    code = code_digest("sound/*.py", "formulas.py")
    keys, jobs = {}, {}
    for name, render, where, source in _sounds(folder):
        if name in keys:
            raise SourceError(where, f'there is already a sound "{name}"')
        keys[name] = digest(code, source)
        jobs[keys[name]] = render, where, source
    cache.ensure(_encoded, jobs)
    for name, key in keys.items():
        yield f"{name}.mp3", cache.load(key)
