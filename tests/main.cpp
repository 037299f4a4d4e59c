#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Tests need neither a display nor a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Many test programs run at once, so each keeps its software rasteriser small.
    setenv("LP_NUM_THREADS", "2", 0);

    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
