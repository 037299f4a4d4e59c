"""From SVG sheets to sprite atlases."""
