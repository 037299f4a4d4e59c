#pragma once

#include <chrono>
#include <functional>

/// Plays part of a test in a child process and ends it with SIGKILL, as a crash or the system would: at a moment that
/// the child reports, or some time after its first report. What the child left on the disk stays for the test.
///
/// The child runs `play`, which calls `reach` with each moment's number as it comes to it; `reach` does not return
/// for the moment to kill at. Fork before the game is booted in this process: the child must boot its own.
namespace KilledChild {

using Reach = std::function<void(int moment)>;

/// Whether the child was killed at that moment.
bool killAt(int moment, const std::function<void(const Reach&)>& play);
/// Kills `after` the child's first report, or lets it finish first.
void killAfter(std::chrono::milliseconds after, const std::function<void(const Reach&)>& play);

} // namespace KilledChild
