// Sixteen games of a quarter of an hour each, which ctest spreads over the cores. $BRACKENFOLD_SOAK_SEED is the seed
// of the first and $BRACKENFOLD_SOAK_MINUTES the length of each; scripts/soak.sh plays any number of them.

#include "soak/SoakFixture.h"

#include <iostream>

namespace {

constexpr int GAMES = 16;
constexpr int USUAL_MINUTES = 15;

class SoakTest : public SoakFixture, public testing::WithParamInterface<int> {
public:
    SoakTest() : SoakFixture(firstSeed() + GetParam()) {}
};

TEST_P(SoakTest, ARandomPlayerBreaksNothing)
{
    const int minutes = numberFromEnvironment("BRACKENFOLD_SOAK_MINUTES", USUAL_MINUTES);
    // Said beforehand, because a crash leaves no chance to.
    std::cerr << "To replay: BRACKENFOLD_SOAK_SEED=" << seed << " BRACKENFOLD_SOAK_MINUTES=" << minutes
              << " test_soak --gtest_filter='Games/SoakTest.*/0'"
              << (usesRealNetwork() ? " (over the real network, so the answers may come at other moments)" : "")
              << '\n';

    if (seed % 2 == 0)
        presetRichPlayer();
    launch();
    play(minutes * 60);
    std::cerr << summary() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Games, SoakTest, testing::Range(0, GAMES));

} // namespace
