"""Results kept under a digest of all that went into them."""

import functools
import hashlib
import os
import pickle
from concurrent.futures import ProcessPoolExecutor

from . import project


def digest(*parts):
    """A key for bytes and for values whose repr() says all about them."""
    state = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else repr(part).encode()
        state.update(b"%d:" % len(data) + data)
    return state.hexdigest()[:40]


@functools.lru_cache(maxsize=None)
def code_digest(*patterns):
    """A digest of the baker's own modules, so that changing them discards their results."""
    return digest(*(path.read_bytes() for pattern in patterns for path in sorted(project.BAKER.glob(pattern))))


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(path)


class Cache:
    """A folder of results. Entries appear whole and never change, so bakers can share it."""

    def __init__(self, folder):
        self._folder = folder

    def load(self, key):
        return pickle.loads(self._path(key).read_bytes())

    def ensure(self, function, jobs):
        """Stores function(*arguments) for each key of {key: arguments} that is missing, in parallel."""
        missing = [(key, arguments) for key, arguments in jobs.items() if not self._path(key).exists()]
        if len(missing) == 1:
            self._compute(function, *missing[0])
        elif missing:
            with ProcessPoolExecutor(min(len(missing), os.cpu_count() or 1)) as pool:
                for future in [pool.submit(self._compute, function, *job) for job in missing]:
                    future.result()

    def _compute(self, function, key, arguments):
        write_atomically(self._path(key), pickle.dumps(function(*arguments)))

    def _path(self, key):
        return self._folder / key[:2] / key[2:]
