#include "support/LayoutCheck.h"

#include "display/gui/GameScene.h"
#include "display/gui/achievements/AchievementList.h"
#include "display/gui/friends/FriendsMenu.h"
#include "display/gui/notifications/BaseNotificationMessage.h"
#include "display/gui/scores/ScoreTable.h"
#include "display/gui/shop/BaseLine.h"
#include "engine/core/Engine.h"
#include "engine/core/View.h"
#include "engine/input/Menu.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "engine/text/RichText.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace engine;

namespace {

/// A line's box has some air around its letters, which may reach past the edge.
constexpr float AIR = 8.f;
/// How far a neighbour may reach into a label's box, and into a button's picture, whose edge is soft.
constexpr float LABEL_MARGIN = 5.f;
constexpr float BUTTON_MARGIN = 2.f;

/// One thing that a player reads or presses.
struct Element {
    Node* node;
    std::string name;
    Rect box;
    /// The screen that it belongs to.
    const Node* screen;
    /// The button that it is, or whose caption or badge it is.
    const MenuItem* button;
    /// Whether it is in a list that scrolls past the screen's edges.
    bool scrolls;

    [[nodiscard]] float margin() const { return dynamic_cast<const MenuItem*>(node) ? BUTTON_MARGIN : LABEL_MARGIN; }
};

/// A label by its text, a button by its resting picture; empty for anything else.
std::string nameOf(const Node& node)
{
    if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
        if (const auto* picture = dynamic_cast<const Sprite*>(item->getNormalImage()))
            return std::string(picture->getFrameName());
        for (const Node* part : NodeSearch::showing(*item->getNormalImage(), [](const Node& each) {
                 return dynamic_cast<const Sprite*>(&each) != nullptr;
             }))
            return std::string(static_cast<const Sprite*>(part)->getFrameName());
        return {};
    }
    return NodeSearch::textOf(node);
}

template <typename T>
const T* nearest(const Node& node)
{
    for (const Node* each = &node; each; each = each->getParent())
        if (const auto* found = dynamic_cast<const T*>(each))
            return found;
    return nullptr;
}

/// A screen, or a friend's message, which lies over the messages below it with its hint open.
const Node* screenOf(const Node& node, const Node& root)
{
    if (const auto* message = nearest<BaseNotificationMessage>(node))
        return message;
    if (const GameScene* scene = nearest<GameScene>(node))
        return scene;
    const Node* top = &node;
    while (top->getParent() && top->getParent() != &root)
        top = top->getParent();
    return top;
}

/// Showing buttons with a picture, under this node.
std::vector<Node*> buttonsUnder(Node& node)
{
    return NodeSearch::showing(node, [](const Node& each) {
        return dynamic_cast<const MenuItem*>(&each) != nullptr && !nameOf(each).empty();
    });
}

/// A label belongs to a button when the smallest group around it that holds any button holds just that one: the
/// caption on a price button, the count badge on a menu button.
const MenuItem* buttonOf(Node& node)
{
    if (const auto* button = nearest<MenuItem>(node))
        return button;
    for (Node* group = node.getParent(); group; group = group->getParent()) {
        const std::vector<Node*> buttons = buttonsUnder(*group);
        if (!buttons.empty())
            return buttons.size() == 1 ? static_cast<const MenuItem*>(buttons.front()) : nullptr;
    }
    return nullptr;
}

bool isAncestor(const Node& ancestor, const Node& node)
{
    for (const Node* each = node.getParent(); each; each = each->getParent())
        if (each == &ancestor)
            return true;
    return false;
}

bool isInScrollingList(const Node& node)
{
    if (const FriendsMenu* friends = nearest<FriendsMenu>(node))
        return isAncestor(*friends->getScrollingContent(), node);
    return nearest<BaseLine>(node) || nearest<AchievementList>(node) || nearest<ScoreTable>(node);
}

bool arePartsOfOne(const Element& a, const Element& b)
{
    return isAncestor(*a.node, *b.node) || isAncestor(*b.node, *a.node) || (a.button && a.button == b.button);
}

bool isCount(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool matches(std::string_view pattern, std::string_view name)
{
    return pattern == name || (pattern == LayoutCheck::ANY_COUNT && isCount(name));
}

bool isAllowed(const Element& a, const Element& b)
{
    return std::ranges::any_of(LayoutCheck::allowedOverlaps(), [&](const LayoutCheck::AllowedOverlap& allowed) {
        return (matches(allowed.first, a.name) && matches(allowed.second, b.name)) ||
               (matches(allowed.first, b.name) && matches(allowed.second, a.name));
    });
}

Rect worldBox(const Node& node)
{
    const Size size = node.getContentSize();
    const Rect own{0, 0, size.width, size.height};
    return own.isEmpty() ? node.getWorldCascadeBoundingBox() : node.getTransformToWorld().apply(own);
}

/// A button's pictures without the transparent border that the atlas trimmed off: what a player sees of it.
Rect pictureBox(const MenuItem& button)
{
    Rect box;
    for (const Node* part : NodeSearch::showing(*button.getNormalImage(), [](const Node& each) {
             return dynamic_cast<const Sprite*>(&each) != nullptr;
         })) {
        const SpriteFrame* frame = static_cast<const Sprite*>(part)->getSpriteFrame();
        box = box.united(frame ? part->getTransformToWorld().apply(frame->getPatch().rect) : worldBox(*part));
    }
    return box;
}

Rect boxOf(const Node& node)
{
    if (const auto* button = dynamic_cast<const MenuItem*>(&node))
        return pictureBox(*button);
    // Rich text flows from the top of a box that may be taller than its lines.
    if (const auto* richText = dynamic_cast<const RichText*>(&node))
        return richText->getTransformToWorld().apply(richText->getTextBounds());
    return worldBox(node);
}

std::vector<Element> elementsOf(Node& root)
{
    std::vector<Element> elements;
    // A button without a picture is a touch blocker, which nobody sees.
    const auto readOrPressed = [](const Node& node) { return !nameOf(node).empty(); };
    for (Node* node : NodeSearch::showing(root, readOrPressed))
        elements.push_back(
            {node, nameOf(*node), boxOf(*node), screenOf(*node, root), buttonOf(*node), isInScrollingList(*node)});
    return elements;
}

std::string describe(const Rect& box)
{
    std::ostringstream text;
    text << "(" << static_cast<int>(box.x) << ", " << static_cast<int>(box.y) << ") to ("
         << static_cast<int>(box.right()) << ", " << static_cast<int>(box.top()) << ")";
    return text.str();
}

} // namespace

std::vector<std::string> LayoutCheck::faults(Node& root)
{
    const Size size = view().getSize();
    const Rect screen{-AIR, -AIR, size.width + 2 * AIR, size.height + 2 * AIR};
    const std::vector<Element> elements = elementsOf(root);

    std::vector<std::string> found;
    for (const Element& element : elements)
        if (!element.scrolls &&
            !(screen.contains(element.box.origin()) && screen.contains({element.box.right(), element.box.top()})))
            found.push_back("\"" + element.name + "\" leaves the screen: " + describe(element.box));

    for (auto a = elements.begin(); a != elements.end(); ++a)
        for (auto b = std::next(a); b != elements.end(); ++b) {
            const Rect shared = a->box.intersected(b->box);
            const float margins = a->margin() + b->margin();
            if (a->screen != b->screen || shared.width <= margins || shared.height <= margins ||
                arePartsOfOne(*a, *b) || isAllowed(*a, *b))
                continue;
            found.push_back("\"" + a->name + "\" and \"" + b->name + "\" overlap in " + describe(shared));
        }
    return found;
}

const std::vector<LayoutCheck::AllowedOverlap>& LayoutCheck::allowedOverlaps()
{
    static const std::vector<AllowedOverlap> allowed{
        {"Button friens.png", ANY_COUNT,
         "the achievements button's count badge sits on its lower corner, where every side button has its badge, and "
         "reaches the rim of the friends button below"},
        {"login facebook0001.png", "+", "the login button offers its hat with a plus drawn on the button"},
        {"Tap to play", "Use potions\nto enchance\nyour characters",
         "the potions hint stands where the menu's layout puts it, over the prompt; it goes once it is followed"},
        {"New best score!", "share facebook.png", "a new best's ribbon celebrates over the photo before it settles"},
        {"New best score!", "share twitter.png", "a new best's ribbon celebrates over the photo before it settles"},
        {"New best score!", "your\nBEST!", "a new best's ribbon passes over the board as it settles"},
        {"New best score!", ANY_COUNT, "a new best's ribbon passes over the board as it settles"},
        {"share facebook.png", "share twitter.png", "the photo's two buttons stand side by side, their rims touching"},
        {ANY_COUNT, "banner score pause0002.png",
         "the run's score in the corner touches the rim of the board's banner"},
    };
    return allowed;
}

void LayoutCheck::expectRoom(Node& root, const std::string& picture)
{
    for (const std::string& fault : faults(root))
        ADD_FAILURE() << picture << ": " << fault;
}
