#!/usr/bin/python3
"""Bakes the sources in assets/ into the files that the game loads."""

import argparse
import sys
from pathlib import Path

from baker import project
from baker.build import bake
from baker.errors import SourceError


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder to fill")
    parser.add_argument("--sources", type=Path, default=project.SOURCES)
    arguments = parser.parse_args()
    try:
        bake(arguments.sources, arguments.output, project.cache_folder())
    except SourceError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
