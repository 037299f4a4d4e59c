"""From keyframe scripts to the animation and hurt descriptions."""
