#!/usr/bin/python3
"""Makes contact sheets of pictures and film strips of animations, straight from their sources."""

from baker.preview.command import main

if __name__ == "__main__":
    main()
