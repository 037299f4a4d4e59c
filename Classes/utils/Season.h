#pragma once

/// The look of the shaft: it selects the atlases, the music and the seasonal items.
enum class Season { Egypt, Winter, Forest, Usual };

inline constexpr int SEASON_COUNT = 4;

/// The season's place in every per-season table and saved key.
constexpr int seasonIndex(Season season)
{
    return static_cast<int>(season);
}
