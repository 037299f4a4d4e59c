#pragma once

/// Saved values that several parts of the online side use.
namespace SocialKeys {

inline constexpr const char* BEST_SCORE = "best_score";
inline constexpr const char* BEST_CHARACTER = "best_character";
/// The number of runs started.
inline constexpr const char* LAUNCHES = "launches";

} // namespace SocialKeys
