/*
 * Routes touches, keys and typed text. A touch is offered to the listening nodes from the topmost
 * down, and its moves and its end go only to those that claimed it in onBegan. Keys go to the text
 * receiver while there is one, and otherwise to the key listeners. Handlers may change the scene
 * or end touches, so the loops work on handles and check each node again before calling it.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Window.h"
#include "engine/scene/Layer.h"

#include <algorithm>

namespace engine {

void Input::touchBegan(int id, Vec2 location)
{
    touchEnded(id, location); // Its end was lost.
    // Shared, so that the record outlives its map entry if a handler ends this touch during the
    // loop below.
    const auto active = std::make_shared<ActiveTouch>(ActiveTouch{{id, location, location, location}});
    m_touches[id] = active;

    Event event;
    for (const Ref<Node>& node : listeningNodes()) {
        const auto listener = node->m_touchListener;
        // An earlier handler may have removed this node or its listener since the snapshot was
        // taken.
        if (!listener || !listener->onBegan || !node->isRunning())
            continue;
        const bool claimed = listener->onBegan(active->touch, event);
        if (claimed)
            active->claims.push_back({node.get(), listener});
        // Swallowing needs a claim, while a stopped event ends the search either way.
        if (event.isStopped() || (claimed && listener->swallows))
            break;
    }
}

void Input::touchMoved(int id, Vec2 location)
{
    if (const auto found = m_touches.find(id); found != m_touches.end()) {
        const auto active = found->second; // A handler may end the touch.
        deliver(*active, location, &TouchListener::onMoved);
    }
}

void Input::touchEnded(int id, Vec2 location)
{
    // The touch leaves the map before its handlers run, so ending it again from one of them does
    // nothing.
    if (const auto ended = m_touches.extract(id))
        deliver(*ended.mapped(), location, &TouchListener::onEnded);
}

void Input::cancelTouches()
{
    // Starts from the front each time, because handlers may change the map and invalidate an
    // iterator.
    while (!m_touches.empty()) {
        const Touch touch = m_touches.begin()->second->touch;
        touchEnded(touch.id, touch.location);
    }
}

void Input::deliver(ActiveTouch& active, Vec2 location, Handler handler)
{
    active.touch.previousLocation = std::exchange(active.touch.location, location);

    Event event;
    for (const Claim& claim : active.claims) {
        // The node pointer may be used only after this lock succeeds, since the node may be gone
        // along with its listener.
        const auto listener = claim.listener.lock();
        if (!listener || !claim.node->isRunning() || !((*listener).*handler))
            continue;
        const Ref<Node> keptAlive = claim.node;
        ((*listener).*handler)(active.touch, event);
        if (event.isStopped())
            break;
    }
}

void Input::keyReleased(Key key)
{
    // Typing takes every key, so the key listeners hear nothing until it ends.
    if (m_textReceiver) {
        if (key == Key::Backspace)
            m_textReceiver->deleteBackward();
        else if (key == Key::Enter || key == Key::Back)
            stopTyping();
        return;
    }

    Event event;
    for (const Ref<Node>& node : listeningNodes()) {
        if (const auto listener = node->m_keyListener; listener && node->isRunning())
            (*listener)(key, event);
        if (event.isStopped())
            break;
    }
}

void Input::textEntered(std::string_view text)
{
    if (m_textReceiver)
        m_textReceiver->insertText(text);
}

void Input::startTyping(TextReceiver& receiver)
{
    if (m_textReceiver == &receiver)
        return;
    // Must come before the assignment, or it would drop the new receiver instead of the old one.
    stopTyping();
    m_textReceiver = &receiver;
    Window::setTyping(true);
}

void Input::stopTyping()
{
    if (TextReceiver* receiver = m_textReceiver) {
        // Clearing the receiver first lets onTypingEnded start typing again without being undone
        // here.
        forget(*receiver);
        receiver->onTypingEnded();
    }
}

void Input::forget(const TextReceiver& receiver)
{
    if (m_textReceiver != &receiver)
        return;
    m_textReceiver = nullptr;
    Window::setTyping(false);
}

/// Topmost first. It is a snapshot, so handlers are free to change the tree.
std::vector<Ref<Node>> Input::listeningNodes()
{
    std::vector<Ref<Node>> found;
    if (Scene* scene = Engine::current().getRunningScene())
        collectListeners(*scene, found);
    std::ranges::reverse(found);
    return found;
}

void Input::collectListeners(Node& node, std::vector<Ref<Node>>& found)
{
    const auto& children = node.getChildren();
    // Relies on children sorted by rising z-order. Children at -1, 0 and 2 are visited as -1, the
    // node itself, 0, 2, and listeningNodes reverses that, so 2 is asked first.
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
        collectListeners(**child, found);
    if (node.m_touchListener || node.m_keyListener)
        found.emplace_back(&node);
    for (; child != children.end(); ++child)
        collectListeners(**child, found);
}

} // namespace engine
