"""Where things are, and the facts about the game that every step shares."""

import os
from pathlib import Path

BAKER = Path(__file__).resolve().parent
ROOT = BAKER.parents[1]
SOURCES = ROOT / "assets"

# Each art set's folder and its pixels to a design unit.
ART_SETS = {"SD": 0.6, "HD": 1.2}

# In the order of the game's Season.
SEASONS = ("egypt", "winter", "forest", "usual")
DEFAULT_SEASON = "usual"


def cache_folder():
    return Path(os.environ.get("BRACKENFOLD_BAKE_CACHE") or ROOT / "build" / "bake-cache")
