/*
 * Forks a child that plays the test and reports numbered moments through a pipe. The parent reads
 * them, sends SIGKILL at the chosen one or some time after the first, and then reaps the child.
 */
#include "support/KilledChild.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <optional>
#include <thread>

namespace KilledChild {
namespace {

constexpr int NO_MOMENT = -1;

/// Returns the moment at which the child was killed, or nothing when it ended first.
std::optional<int> run(int moment, std::chrono::milliseconds after, const std::function<void(const Reach&)>& play)
{
    std::array<int, 2> progress{};
    if (pipe(progress.data()) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(progress[0]);
        play([moment, report = progress[1]](int reached) {
            // The child parks once it has reported the chosen moment, so its play goes no further
            // before the kill arrives.
            if (write(report, &reached, sizeof reached) != sizeof reached || reached == moment)
                for (;;)
                    pause();
        });
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    // If the parent kept this write end open, read() would never see the pipe end after the child
    // finished.
    close(progress[1]);

    int reached = NO_MOMENT;
    while (read(progress[0], &reached, sizeof reached) == sizeof reached && reached != moment) {
        if (moment == NO_MOMENT) {
            std::this_thread::sleep_for(after);
            break;
        }
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(progress[0]);
    EXPECT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << "The game failed on its own";
    if (!WIFSIGNALED(status))
        return std::nullopt;
    return reached;
}

} // namespace

bool killAt(int moment, const std::function<void(const Reach&)>& play)
{
    return run(moment, {}, play) == moment;
}

void killAfter(std::chrono::milliseconds after, const std::function<void(const Reach&)>& play)
{
    run(NO_MOMENT, after, play);
}

} // namespace KilledChild
