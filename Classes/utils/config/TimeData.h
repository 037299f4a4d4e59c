#pragma once

/// One point of a piecewise-linear table; see GameConfig::getTimeData().
struct TimeData {
    float time = 0.f;
    float value = 0.f;
};
