#include <gmock/gmock.h>

#include <cstdlib>
#include <malloc.h>

int main(int argc, char** argv)
{
    // Tests need neither a display nor a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Many test programs run at once, so each keeps its software rasteriser small.
    setenv("LP_NUM_THREADS", "2", 0);
    // Each boot unpacks a dozen large atlases. Reusing their memory is far quicker than having it mapped afresh.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);

    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
