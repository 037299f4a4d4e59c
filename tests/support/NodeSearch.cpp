/*
 * Walks a node tree depth first and gathers the nodes that match a test and can be seen. showing()
 * starts the walk, and withText(), withFrame() and texts() each pass it a test of their own. The
 * lists come out in drawing order because collect() visits children with a negative z-order before
 * their parent and the others after it.
 */
#include "support/NodeSearch.h"

#include "engine/core/Engine.h"
#include "engine/core/View.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"

using namespace engine;

namespace {

// Children with z-orders -1, 0 and 2 give the order -1, the node itself, 0, 2. This relies on
// getChildren() being sorted by z-order.
void collect(Node& node, const std::function<bool(Node&)>& matches, std::vector<Node*>& found)
{
    // An invisible node takes its whole subtree with it, whereas a transparent or off-screen one
    // is only left out itself and its children are still searched.
    if (!node.isVisible())
        return;

    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
        collect(**child, matches, found);
    if (matches(node) && node.getDisplayedOpacity() > 0 && !NodeSearch::boundsOnScreen(node).isEmpty())
        found.push_back(&node);
    for (; child != children.end(); ++child)
        collect(**child, matches, found);
}

} // namespace

std::string NodeSearch::textOf(const Node& node)
{
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->getText();
    if (const auto* richText = dynamic_cast<const RichText*>(&node))
        return richText->getText();
    return {};
}

std::vector<Node*> NodeSearch::showing(Node& root, const std::function<bool(Node&)>& matches)
{
    std::vector<Node*> found;
    collect(root, matches, found);
    return found;
}

std::vector<Node*> NodeSearch::withText(Node& root, std::string_view text)
{
    // An empty text finds nothing; without this check it would match each node that has no text.
    return showing(root, [text](const Node& node) { return !text.empty() && textOf(node) == text; });
}

std::vector<Node*> NodeSearch::withFrame(Node& root, std::string_view frameName)
{
    return showing(root, [frameName](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return sprite && sprite->getFrameName() == frameName;
    });
}

std::vector<std::string> NodeSearch::texts(Node& root)
{
    std::vector<std::string> found;
    for (const Node* label : showing(root, [](const Node& node) { return !textOf(node).empty(); }))
        found.push_back(textOf(*label));
    return found;
}

Rect NodeSearch::boundsOnScreen(const Node& node)
{
    const Size size = node.getContentSize();
    const Rect own{0, 0, size.width, size.height};
    const Rect bounds = own.isEmpty() ? node.getWorldCascadeBoundingBox() : node.getTransformToWorld().apply(own);
    const Size screen = view().getSize();
    // On a screen 800 wide, a node that spans x from -20 to 80 yields 0 to 80.
    return bounds.intersected({0, 0, screen.width, screen.height});
}
