"""Faults in the sources, reported the way a compiler would."""

from contextlib import contextmanager


class SourceError(Exception):
    """A fault that the author of a source has to mend; `where` is "file" or "file:line"."""

    def __init__(self, where, message):
        super().__init__(where, message)

    def __str__(self):
        return "{}: error: {}".format(*self.args)


@contextmanager
def blame(where):
    """Turns the ValueError of a helper that knows no file names into a SourceError."""
    try:
        yield
    except ValueError as error:
        raise SourceError(where, str(error)) from error
