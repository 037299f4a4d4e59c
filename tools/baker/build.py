"""Runs a bake, unless nothing has changed since the last one."""

from . import project
from .cache import Cache, digest
from .output import Output


def _stamp(sources):
    files = [path for path in sources.rglob("*") if path.is_file()] + list(project.BAKER.rglob("*.py"))
    return digest([(str(path), path.stat().st_size, path.stat().st_mtime_ns) for path in sorted(files)])


def bake(sources, output_folder, cache_folder):
    output = Output(output_folder)
    stamp = _stamp(sources)
    if output.is_current(stamp):
        return

    # Loading the graphics libraries takes longer than finding that there is nothing to do.
    from .steps import bake_files

    for name, data in bake_files(sources, Cache(cache_folder)):
        output.write(name, data)
    output.finish(stamp)
