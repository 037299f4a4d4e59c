/*
 * Lets the current state act on each update, then follows at most one transition.
 */
#include "utils/states/StateMachine.h"

State& StateMachine::addState(std::unique_ptr<State> state)
{
    state->m_machine = this;
    return *m_states.emplace_back(std::move(state));
}

void StateMachine::setCurrent(State* state)
{
    // The new state is told first, while m_current still names the one being left.
    if (state)
        state->setAsCurrent(m_current);
    m_current = state;
}

void StateMachine::update(float dt)
{
    if (!m_current)
        return;
    m_current->update(dt);
    // Tested again because the state's own update may have called setCurrent() with null.
    if (m_current && m_current->needToTransit())
        setCurrent(m_current->getNext());
}
