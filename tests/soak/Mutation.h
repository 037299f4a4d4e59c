#pragma once

#include <string>

class Chance;

/// Damages texts in the ways that find faults in their readers.
namespace Mutation {

/// Puts an awkward number in place of one of the text's numbers, which leaves its structure as it was.
[[nodiscard]] std::string ofNumber(std::string text, Chance& chance);
/// Up to three changes of any kind: numbers, single bytes, and stretches that are lost, repeated or moved.
[[nodiscard]] std::string ofAnything(std::string text, Chance& chance);

} // namespace Mutation
