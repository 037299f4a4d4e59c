#pragma once

#include "utils/config/TimeData.h"

#include <string>
#include <vector>

/// How one character plays. The four traits are positions, 0 to 1, inside ranges that all characters share; the
/// getters look the ranges up afresh, so a copy follows a newer configuration.
struct SheepParameters {
    float weight = 0.f;
    float jumpHeight = 0.f;
    float stability = 0.f;
    float score = 0.f;
    std::vector<TimeData> speedComplexity;
    float estimatedComplexity = 0.f;
    std::vector<std::string> characteristicIcons; ///< Sprite frame names.

    [[nodiscard]] float getWeight() const;
    [[nodiscard]] float getHeight() const;
    [[nodiscard]] float getRandom() const;
    [[nodiscard]] float getScore() const;
    [[nodiscard]] float getComplexity(float time) const;
    /// The complexity at the running level's difficulty time.
    [[nodiscard]] float getJumpComplexityFactor() const;
};
