/*
 * Times work on the steady clock, takes percentiles of the samples and prints each figure as a
 * line on stdout.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

/// Benchmarks need neither a display nor a sound card.
inline void runHeadless()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

template <typename Work>
double millisecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double percentile(std::vector<double> samples, int percent)
{
    std::ranges::sort(samples);
    // The rank rounds down: the median of 400 samples is index 399 * 50 / 100 = 199. With no
    // samples at() throws.
    return samples.at((samples.size() - 1) * percent / 100);
}

inline void report(const char* name, double value)
{
    std::printf("%s: %.4g\n", name, value);
    std::fflush(stdout);
}

} // namespace bench
