#pragma once

#include "engine/scene/Node.h"

#include <array>

class ParameterBar;

/// Five bars that show a character's parameters. No screen of the game has one.
class ParametersPanel final : public engine::Node {
public:
    enum Parameter { Weight, JumpHeight, Dynamic, Stability, Score, PARAMETER_COUNT };

    [[nodiscard]] static ParametersPanel* create() { return engine::make<ParametersPanel>(); }
    ParametersPanel();

    /// Sets all bars from one figure between 0 and 1: the heavier a character, the less dynamic.
    void setProgress(float progress);
    [[nodiscard]] const ParameterBar& getBar(Parameter parameter) const { return *m_bars[parameter]; }

private:
    std::array<ParameterBar*, PARAMETER_COUNT> m_bars{};
};
