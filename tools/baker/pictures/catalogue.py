"""Every frame of the art folder, by name and by atlas."""

from dataclasses import dataclass

from .. import project
from ..errors import SourceError, blame
from .sheets import Sheet

_UNCOLOURED = "run interface mainmenu result shop rewards social popups tutorials achievements".split()
_PLAIN_ATLASES = {"loading": "Sprites_Loading"} | {
    folder: f"Sprites_NoColor{index}" for index, folder in enumerate(_UNCOLOURED)
}
_SEASONAL_ATLASES = {
    "menu": "Sprites_Menu",
    "menu-gradient": "Sprites_GradientMenu",
    "game": "Sprites_Game",
    "game-gradient": "Sprites_GradientGame",
}
_LIBRARY = "library"


@dataclass
class Atlas:
    name: str
    folder: object
    season: str  # None for an atlas that is loaded in every season.
    frames: list


class Catalogue:
    """Reads all sheets, and sees to it that no name is taken twice in any season."""

    def __init__(self, folder):
        self.library = []
        self.library += [Sheet(path, self.library) for path in sorted((folder / _LIBRARY).rglob("*.svg"))]
        self.atlases = list(self._read_atlases(folder))
        self._by_season = {season: {} for season in project.SEASONS}
        for atlas in self.atlases:
            for frame in atlas.frames:
                self._register(frame, [atlas.season] if atlas.season else project.SEASONS)
        frames = [frame for atlas in self.atlases for frame in atlas.frames]
        for frame in frames:
            self._link(frame)
        for frame in frames:
            with blame(frame.node.where):
                self._check(frame)

    def find(self, name, season=project.DEFAULT_SEASON):
        """The frame as this season has it, or else as the first season that has it."""
        for candidate in (season, *project.SEASONS):
            if name in self._by_season.get(candidate, ()):
                return self._by_season[candidate][name]
        raise ValueError(f'there is no frame "{name}"')

    def _read_atlases(self, folder):
        sheets = {name: [] for name in _PLAIN_ATLASES | _SEASONAL_ATLASES}
        for path in sorted(folder.rglob("*.svg")):
            top = path.relative_to(folder).parts[0]
            if top in sheets:
                sheets[top].append(Sheet(path, self.library))
            elif top != _LIBRARY:
                raise SourceError(path, f"is in none of the atlas folders ({', '.join(sheets)})")

        def frames(top, season):
            return [frame for sheet in sheets[top] for frame in sheet.frames(season)]

        for top, name in _PLAIN_ATLASES.items():
            yield Atlas(name, folder / top, None, frames(top, project.DEFAULT_SEASON))
        for top, name in _SEASONAL_ATLASES.items():
            for index, season in enumerate(project.SEASONS):
                yield Atlas(f"{name}{index + 1}", folder / top, season, frames(top, season))

    def _register(self, frame, seasons):
        for season in seasons:
            first = self._by_season[season].setdefault(frame.name, frame)
            if first is not frame:
                raise SourceError(frame.node.where, f'"{frame.name}" is already defined at {first.node.where}')

    def _link(self, frame):
        if "like" in frame.attributes:
            with blame(frame.node.where):
                frame.base = self.find(frame.attributes["like"], frame.season)

    @staticmethod
    def _check(frame):
        chain = [frame]
        while chain[-1].base:
            if any(chain[-1].base is earlier for earlier in chain):
                raise ValueError(f'"{frame.name}" is like itself')
            chain.append(chain[-1].base)
        if frame.setting("size") is None:
            raise ValueError(f'"{frame.name}" needs a size')
        if frame.density <= 0:
            raise ValueError("a frame's density must be above zero")
        frame.anchor()
