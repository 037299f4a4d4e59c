#pragma once

#include "utils/states/State.h"

/// A state whose successor is drawn by chance. A weight is that transition's probability; what the weights leave of
/// 1 is shared equally by all transitions.
class ProbabilityState : public State {
public:
    using State::State;

    void addTransition(State& state) override { addTransition(state, 1.f); }
    void addTransition(State& state, float weight);

    [[nodiscard]] State* getNext() override;

private:
    std::vector<float> m_weights;
};
