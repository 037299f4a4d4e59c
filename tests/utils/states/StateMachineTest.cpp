/*
 * Checks how StateMachine shares out weighted transitions, by repeating one random choice 2000
 * times under a fixed seed and counting where it ends.
 */
#include "utils/states/StateMachine.h"

#include "utils/GameUtils.h"
#include "utils/states/ProbabilityState.h"

#include <gtest/gtest.h>

namespace {

class Restless : public ProbabilityState {
public:
    using ProbabilityState::ProbabilityState;
    bool needToTransit() const override { return true; }
};

TEST(StateMachineTest, WeightsAreProbabilitiesAndTheRestIsSharedEqually)
{
    GameUtils::initRandom(1);
    StateMachine machine;
    auto& start = static_cast<Restless&>(machine.addState(std::make_unique<Restless>(0)));
    State& likely = machine.addState(std::make_unique<State>(1));
    State& deadEnd = machine.addState(std::make_unique<Restless>(2));
    // The weights leave 0.4 over, which adds 0.2 to each transition: likely gets 0.8 and deadEnd
    // 0.2, so 1600 of 2000 rounds should arrive.
    start.addTransition(likely, 0.6f);
    start.addTransition(deadEnd, 0.f);

    int arrivals = 0;
    for (int i = 0; i < 2000; ++i) {
        machine.setCurrent(&start);
        // These updates are enough to leave start and, by way of deadEnd, which has no
        // transitions, to end up with no current state.
        for (int update = 0; update < 3; ++update)
            machine.update(0.1f);
        ASSERT_TRUE(machine.getCurrent() == &likely || machine.getCurrent() == nullptr);
        arrivals += machine.getCurrent() ? 1 : 0;
    }
    EXPECT_NEAR(arrivals, 1600, 80);
}

} // namespace
