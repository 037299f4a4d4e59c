#pragma once

#include "utils/IUpdatable.h"

#include <vector>

class StateMachine;

/// One state of a StateMachine. This one does nothing and is never left; subclasses say when and where to go.
class State : public IUpdatable {
public:
    explicit State(int id) : m_id(id) {}

    void update(float /*dt*/) override {}
    virtual void setAsCurrent(State* /*previous*/) {}
    [[nodiscard]] virtual State* getNext() { return nullptr; }
    [[nodiscard]] virtual bool needToTransit() const { return false; }

    virtual void addTransition(State& state) { m_transitions.push_back(&state); }

    [[nodiscard]] int getId() const { return m_id; }
    [[nodiscard]] StateMachine* getMachine() const { return m_machine; }
    [[nodiscard]] const std::vector<State*>& getTransitions() const { return m_transitions; }

private:
    friend class StateMachine;

    int m_id;
    std::vector<State*> m_transitions;
    StateMachine* m_machine = nullptr;
};
