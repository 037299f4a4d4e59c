/*
 * Draws the successor by adding up weights in the order of the transitions until the sum passes a
 * random number.
 */
#include "utils/states/ProbabilityState.h"

#include "utils/GameUtils.h"

void ProbabilityState::addTransition(State& state, float weight)
{
    // The qualified call avoids this class's own override, which would call back here without end.
    // Both lists grow together, so one index fits both.
    State::addTransition(state);
    m_weights.push_back(weight);
}

State* ProbabilityState::getNext()
{
    const std::vector<State*>& transitions = getTransitions();
    const float draw = GameUtils::random();
    float sum = 0.f;
    for (size_t i = 0; i < transitions.size(); ++i) {
        sum += m_weights[i];
        // With weights 0.2 and 0.5, a draw of 0.6 takes the second (0.7 > 0.6), while 0.9 falls
        // through to the even draw.
        if (sum > draw)
            return transitions[i];
    }
    return transitions.empty() ? nullptr : transitions[GameUtils::drawModulo(static_cast<int>(transitions.size()))];
}
