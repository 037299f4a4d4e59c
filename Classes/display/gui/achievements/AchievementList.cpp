/*
 * Stacks the achievement cells below a heading and moves them as one node. A drag, the glide after
 * it and the tween of scrollTo() all write m_y, and update() copies it to the node's position.
 * stopScrolling() ends whichever of them is running, and both beginDrag() and scrollTo() call it
 * first so that two motions never compete for m_y.
 */
#include "display/gui/achievements/AchievementList.h"

#include "AppScene.h"
#include "display/gui/Widgets.h"
#include "display/gui/achievements/AchievementGroup.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"

#include <algorithm>

namespace {

constexpr float HEADING_HEIGHT = 90;
/// Leaves room for the close button under the last cell.
constexpr float BOTTOM_MARGIN = 120;

// Applied once per update, whatever dt is: ten updates leave about a fifth of the speed.
constexpr float GLIDE_DAMPING = 0.85f;
constexpr float MIN_GLIDE_SPEED = 80;
constexpr float TAP_DISTANCE = 30;
constexpr float TAP_SECONDS = 0.3f;

// For the number of cells itself this gives the bottom edge of the last cell, which limit() and
// endDrag() rely on.
float depthOf(std::size_t cell)
{
    return HEADING_HEIGHT + AchievementGroup::HEIGHT * static_cast<float>(cell);
}

} // namespace

AchievementList::AchievementList() : m_y(GameUtils::screenHeight)
{
    const float middle = GameUtils::screenWidth / 2;
    addChild(widgets::label("Achievements", {.outlined = true, .outline = widgets::PLUM, .position = {middle, -40}}));
    addChild(widgets::sprite("acive line.png", {.scale = {4, 1}, .position = {middle, -75}}));
    setPositionY(m_y);
}

void AchievementList::addGroup(AchievementGroup* group)
{
    group->setPositionY(-depthOf(m_groups.size()));
    m_groups.push_back(addChild(group));
}

void AchievementList::update(float dt)
{
    if (m_dragging) {
        m_touchTime += dt;
    } else {
        // While scrollTo() runs the velocity is zero, so this line then just clamps what the tween
        // wrote.
        m_y = limit(m_y + m_velocity * dt);
        m_velocity *= GLIDE_DAMPING;
    }
    setPositionY(m_y);
    for (AchievementGroup* group : m_groups)
        group->update(dt);
}

// Lets the last cell come up to the close button; taking off the screen's height too would leave it out of reach.
float AchievementList::limit(float y) const
{
    // The lower bound is applied last and so wins for a short list: if the cells and margin end at
    // 800 on a screen 1000 high, each y gives 1000 and the list stays put.
    return std::max(GameUtils::screenHeight, std::min(y, depthOf(m_groups.size()) + BOTTOM_MARGIN));
}

void AchievementList::scrollTo(float y, std::function<void()> onArrival)
{
    stopScrolling();
    // Arrival does not clear this flag; the callback has to call stopScrolling() for that.
    m_scrollingTo = true;
    animate(this, 200, Ease::CubicInOut).to(m_y, y).inRealTime().then(std::move(onArrival));
}

void AchievementList::stopScrolling()
{
    tweener().killTweensOf(this);
    m_scrollingTo = false;
    m_dragging = false;
    m_velocity = 0;
}

void AchievementList::beginDrag(float touchY)
{
    stopScrolling();
    m_dragging = true;
    m_grabOffset = m_y - touchY;
    m_movedDistance = 0;
    m_touchTime = 0;
}

void AchievementList::drag(float touchY)
{
    if (!m_dragging)
        return;
    // Measured after the limit, so pulling against either end adds neither distance nor speed.
    const float change = limit(touchY + m_grabOffset) - m_y;
    m_y += change;
    m_movedDistance += std::abs(change);
    // Smooths the speed over several moves: 10 units in a step of 0.02 seconds are 500 per second,
    // of which a list at rest takes on 100. A step of zero would divide by zero.
    if (AppScene::lastStep > 0)
        m_velocity = 0.8f * m_velocity + 0.2f * change / AppScene::lastStep;
}

AchievementGroup* AchievementList::endDrag(float touchY)
{
    if (!std::exchange(m_dragging, false))
        return nullptr;
    if (std::abs(m_velocity) < MIN_GLIDE_SPEED)
        m_velocity = 0;
    if (m_movedDistance >= TAP_DISTANCE || m_touchTime >= TAP_SECONDS)
        return nullptr;

    // The y axis points up: with the list at 1000, a touch at 850 has a depth of 150. A depth
    // under HEADING_HEIGHT is on the heading and matches no cell.
    const float depth = m_y - touchY;
    for (std::size_t cell = 0; cell < m_groups.size(); ++cell) {
        if (depth >= depthOf(cell) && depth < depthOf(cell + 1))
            return m_groups[cell];
    }
    return nullptr;
}
