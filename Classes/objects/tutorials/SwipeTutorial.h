#pragma once

namespace engine {
class Node;
}

namespace SwipeTutorial {

/// The word "Swipe", hanging from the node's origin, and with `withHint` a line under it that says what for.
[[nodiscard]] engine::Node* getSwipeSprite(bool withHint);

} // namespace SwipeTutorial
