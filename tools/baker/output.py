"""The folder of baked files."""

import json

from .cache import digest, write_atomically


class Output:
    """Writes only the files that changed, and removes those that no source yields any more."""

    def __init__(self, folder):
        self._folder = folder
        self._manifest = folder / ".manifest"
        try:
            self._previous = json.loads(self._manifest.read_text())
        except (OSError, ValueError):
            self._previous = {"stamp": None, "files": {}}
        self._files = {}

    def is_current(self, stamp):
        """Whether a bake with this stamp has finished here, and its files are still there."""
        files = self._previous["files"]
        return self._previous["stamp"] == stamp and all((self._folder / name).exists() for name in files)

    def write(self, name, data):
        self._files[name] = digest(data)
        if self._previous["files"].get(name) != self._files[name] or not (self._folder / name).exists():
            # Should this bake fail, the next one may trust no file, but must still know them all.
            self._record(None, dict.fromkeys(self._previous["files"] | self._files))
            write_atomically(self._folder / name, data)

    def finish(self, stamp):
        for name in self._previous["files"].keys() - self._files.keys():
            (self._folder / name).unlink(missing_ok=True)
        self._record(stamp, self._files)

    def _record(self, stamp, files):
        write_atomically(self._manifest, json.dumps({"stamp": stamp, "files": files}).encode())
