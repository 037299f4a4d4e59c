"""Files that are copied or barely converted."""

import json
from pathlib import Path

from .errors import SourceError

_ISO_COUNTRIES = Path("/usr/share/iso-codes/json/iso_3166-1.json")


def read_installed(path, package):
    try:
        return path.read_bytes()
    except OSError as error:
        raise SourceError(path, f"cannot be read; install the package {package}") from error


def bake_shaders(folder):
    for path in sorted(folder.glob("[!.]*")):
        yield f"shaders/{path.name}", path.read_bytes()


def bake_countries():
    entries = json.loads(read_installed(_ISO_COUNTRIES, "iso-codes"))["3166-1"]
    countries = [{"alpha-2": entry["alpha_2"], "name": entry.get("common_name", entry["name"])} for entry in entries]
    yield "countries.json", json.dumps({"countries": countries}, ensure_ascii=False).encode()
