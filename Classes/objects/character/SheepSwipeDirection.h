#pragma once

/// A wall of the shaft: where a swipe goes, and where a warning says that it is safe.
enum class SheepSwipeDirection { None, Left, Right };
