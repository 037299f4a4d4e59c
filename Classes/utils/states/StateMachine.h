#pragma once

#include "utils/states/State.h"

#include <memory>
#include <vector>

/// Owns a set of states, updates the current one and follows its transitions.
class StateMachine : public IUpdatable {
public:
    State& addState(std::unique_ptr<State> state);

    /// With no state the machine stands still.
    void setCurrent(State* state);
    [[nodiscard]] State* getCurrent() const { return m_current; }

    void update(float dt) override;

private:
    std::vector<std::unique_ptr<State>> m_states;
    State* m_current = nullptr;
};
