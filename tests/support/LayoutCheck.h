#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

/// What a player reads and presses must have room: every showing label and button lies on the screen, and keeps
/// clear of every other label and button of its screen that is not part of it. A caption or badge on its button is
/// part of it; two buttons side by side are not. A button is measured by what its pictures show, and the lines of a
/// list that scrolls may pass the screen's edges.
///
/// Where a screen lays one on another by design, `allowedOverlaps()` names the pair, with the reason.
namespace LayoutCheck {

/// Stands for a label that shows a number, such as a count badge.
inline constexpr std::string_view ANY_COUNT = "#";

/// Two things that may overlap, each named as faults() names it: a label by its text, a button by its resting
/// picture's frame, or ANY_COUNT.
struct AllowedOverlap {
    std::string_view first;
    std::string_view second;
    std::string_view reason;
};

[[nodiscard]] const std::vector<AllowedOverlap>& allowedOverlaps();

/// One line for each label or button that leaves the screen, and for each pair that overlaps.
[[nodiscard]] std::vector<std::string> faults(engine::Node& root);

/// Fails the test for each of them, naming the picture in which it was seen.
void expectRoom(engine::Node& root, const std::string& picture);

} // namespace LayoutCheck
