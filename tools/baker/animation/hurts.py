"""The marks that a character's parts can collect."""

from dataclasses import dataclass

from ..errors import blame
from ..formulas import number
from .rig import POSE_OPTIONS, SKIN_OPTIONS, read_pose, read_skin


@dataclass
class Hurt:
    skin: object
    pose: dict
    rating: int
    is_bloody: bool
    is_behind: bool


def _hurt(statement, catalogue):
    with blame(statement.where):
        words, options = statement.words, statement.options
        if words[0] != "hurt" or len(words) < 2 or set(words[2:]) - {"bloody", "behind"}:
            raise ValueError('this should read "hurt PICTURE [bloody] [behind]"')
        statement.allow(POSE_OPTIONS | SKIN_OPTIONS | {"rating"})
        rating = round(number(options.get("rating", "1")))
        skin = read_skin(words[1], options, catalogue)
        return Hurt(skin, read_pose(options), rating, "bloody" in words, "behind" in words)


def read_hurts(statements, catalogue):
    """The hurts of each part, by the part's name."""
    parts = {}
    for statement in statements:
        with blame(statement.where):
            if statement.words[0] != "on" or len(statement.words) < 2:
                raise ValueError('hurts are listed under "on PART..."')
        for part in statement.words[1:]:
            parts.setdefault(part, []).extend(_hurt(line, catalogue) for line in statement.block)
    return parts
