/*
 * Slides nodes sideways by tweening each entry's x and presence, which update() copies to the node
 * and turns into the enabled state of its menu item. Both show() and hide() kill the running
 * tweens first, so either can interrupt the other, and end with update(0) so that the nodes match
 * at once. Since the tweens never touch the nodes, update() must keep being called while they run.
 */
#include "display/gui/mainmenu/NodeSpawner.h"

#include "engine/core/Log.h"
#include "engine/input/Menu.h"
#include "tween/Animate.h"

using namespace engine;

namespace {

constexpr float SHOW_MS = 400.f;
constexpr float HIDE_MS = 300.f;
constexpr float HIDE_STEP_FACTOR = 0.7f;
constexpr float PRESSABLE_PRESENCE = 0.6f;

} // namespace

NodeSpawner::NodeSpawner(const std::vector<Node*>& nodes, float stepMs, float offset,
                         const std::vector<MenuItem*>& items)
    : m_stepMs(stepMs), m_offset(offset)
{
    check(items.size() <= nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        MenuItem* item = i < items.size() ? items[i] : dynamic_cast<MenuItem*>(nodes[i]);
        // Home is wherever the node stands now, so the nodes must be in their final places before
        // the spawner is made.
        m_entries.push_back({nodes[i], item, nodes[i]->getPositionX(), nodes[i]->getPositionX()});
    }
}

void NodeSpawner::show(float delayMs)
{
    tweener().killTweensOf(m_lifetime);
    m_arrivals = 0;
    m_hidden = m_held = false;
    for (Entry& entry : m_entries) {
        entry.x = entry.homeX + m_offset;
        entry.presence = 0.f;
        animate(m_lifetime, SHOW_MS, Ease::ElasticOut)
            .to(entry.x, entry.homeX)
            .to(entry.presence, 1.f)
            .after(delayMs)
            .then([this] { ++m_arrivals; });
        delayMs += m_stepMs;
    }
    update(0);
}

void NodeSpawner::hide(float delayMs)
{
    tweener().killTweensOf(m_lifetime);
    m_arrivals = 0;
    m_hidden = true;
    for (Entry& entry : m_entries) {
        // The tween starts from the current x, so a node caught halfway in turns back from there.
        animate(m_lifetime, HIDE_MS).to(entry.x, entry.homeX + m_offset).to(entry.presence, 0.f).after(delayMs);
        delayMs += m_stepMs * HIDE_STEP_FACTOR;
    }
    update(0);
}

void NodeSpawner::hold()
{
    m_held = true;
    update(0);
}

void NodeSpawner::update(float /*dt*/)
{
    for (const Entry& entry : m_entries) {
        entry.node->setPositionX(entry.x);
        // The flags switch the item off at once, while presence may still be near 1.
        if (entry.item)
            entry.item->setEnabled(!m_hidden && !m_held && entry.presence > PRESSABLE_PRESENCE);
    }
}
