#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Finds what a player can see in a subtree: nodes that are visible, not wholly transparent and at least partly on the
/// screen. Every list is in drawing order, so the topmost node comes last.
namespace NodeSearch {

[[nodiscard]] std::vector<engine::Node*> showing(engine::Node& root, const std::function<bool(engine::Node&)>& matches);
[[nodiscard]] std::vector<engine::Node*> withText(engine::Node& root, std::string_view text);
[[nodiscard]] std::vector<engine::Node*> withFrame(engine::Node& root, std::string_view frameName);
[[nodiscard]] std::vector<std::string> texts(engine::Node& root);
/// The text of a label or of rich text; empty for any other node.
[[nodiscard]] std::string textOf(const engine::Node& node);

template <typename T>
[[nodiscard]] std::vector<T*> ofType(engine::Node& root)
{
    std::vector<T*> found;
    for (engine::Node* node : showing(root, [](engine::Node& each) { return dynamic_cast<T*>(&each) != nullptr; }))
        found.push_back(static_cast<T*>(node));
    return found;
}

/// The part of the screen that the node covers, or its descendants when it has no size of its own.
[[nodiscard]] engine::Rect boundsOnScreen(const engine::Node& node);

} // namespace NodeSearch
