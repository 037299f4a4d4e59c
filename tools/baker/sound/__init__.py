"""Effects from recipes and music from scores."""
