/*
 * Damages a text at random, with all choices drawn from the given Chance, so that a seed repeats
 * the same damage. ofAnything applies changedOnce one to three times, each time to the previous
 * result, and changedOnce leaves four cases in ten to ofNumber. A text may become empty or lose
 * its numbers on the way, so both functions have to cope with that.
 */
#include "soak/Mutation.h"

#include "soak/Chance.h"

#include <array>
#include <vector>

namespace {

// Zero stands here twice and is drawn twice as often. Others sit at or just past the limits of
// 32-bit and 64-bit integers, and 1e39 is too large for a float.
constexpr std::array AWKWARD_NUMBERS{"0",
                                     "0",
                                     "-1",
                                     "1",
                                     "2",
                                     "9",
                                     "31",
                                     "100",
                                     "-100",
                                     "0.0001",
                                     "65536",
                                     "29999999",
                                     "2147483647",
                                     "-2147483648",
                                     "4294967296",
                                     "9223372036854775807",
                                     "1e39",
                                     "-9223372036854775808",
                                     "99999999999999999999999"};
constexpr std::string_view SEPARATORS = "*|#,:;\"<>/{}[]=%-. \n";
constexpr std::size_t LONGEST_STRETCH = 40;

std::string changedOnce(std::string text, Chance& chance)
{
    // May be the very end of the text, where substr still gives an empty string; one further would
    // throw.
    const std::size_t place = chance.below(text.size() + 1);
    const std::string stretch = text.substr(place, 1 + chance.below(LONGEST_STRETCH));

    // With "abcdef", place 2 and the stretch "cd", the first three cases give "ab", "abef" and
    // "abcdcdef". At the end of the text, cases 4 and 5 append their character.
    switch (chance.below(10)) {
    case 0: return text.substr(0, place);
    case 1: return text.erase(place, stretch.size());
    case 2: return text.insert(place, stretch);
    case 3: return text.insert(chance.below(text.size() + 1), stretch);
    case 4: return text.replace(place, 1, 1, static_cast<char>(chance.below(256)));
    case 5: return text.replace(place, 1, 1, chance.pick(SEPARATORS));
    default: return Mutation::ofNumber(std::move(text), chance);
    }
}

} // namespace

std::string Mutation::ofNumber(std::string text, Chance& chance)
{
    constexpr const char* DIGITS = "0123456789";
    std::vector<std::pair<std::size_t, std::size_t>> numbers;
    for (std::size_t start = text.find_first_of(DIGITS); start != std::string::npos;) {
        // A number that ends the text has no character after it; the minimum turns npos into the
        // text's length.
        const std::size_t end = std::min(text.find_first_not_of("0123456789.", start), text.size());
        // A minus sign belongs to its number: in "x:-12," the span runs from 2 to 5, so no second
        // sign is left in front of the replacement.
        numbers.emplace_back(start > 0 && text[start - 1] == '-' ? start - 1 : start, end);
        start = text.find_first_of(DIGITS, end);
    }
    if (numbers.empty())
        return text;

    const auto [start, end] = chance.pick(numbers);
    return text.replace(start, end - start, chance.pick(AWKWARD_NUMBERS));
}

std::string Mutation::ofAnything(std::string text, Chance& chance)
{
    for (int changes = chance.between(1, 3); changes > 0; --changes)
        text = changedOnce(std::move(text), chance);
    return text;
}
