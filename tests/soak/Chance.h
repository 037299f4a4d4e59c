#pragma once

#include <cstdint>
#include <iterator>
#include <random>

/// Random choices that follow from a seed alone, with any standard library, and that leave the game's own generator
/// untouched.
class Chance {
public:
    explicit Chance(std::uint32_t seed) : m_generator(seed) {}

    /// From 0 to count - 1.
    [[nodiscard]] std::size_t below(std::size_t count) { return m_generator() % count; }
    /// Both ends included.
    [[nodiscard]] int between(int low, int high) { return low + static_cast<int>(below(high - low + 1)); }
    [[nodiscard]] float fraction() { return static_cast<float>(below(10'000)) / 10'000.f; }
    [[nodiscard]] bool oneIn(std::size_t count) { return below(count) == 0; }

    template <typename List>
    [[nodiscard]] auto pick(const List& list)
    {
        return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(below(std::size(list))));
    }

    /// One of the choices, each as likely as its `weight` member says.
    template <typename List>
    [[nodiscard]] const auto& pickWeighted(const List& choices)
    {
        int total = 0;
        for (const auto& choice : choices)
            total += choice.weight;

        auto choice = std::begin(choices);
        for (int rest = between(0, total - 1); rest >= choice->weight; ++choice)
            rest -= choice->weight;
        return *choice;
    }

private:
    std::mt19937 m_generator;
};
