#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <vector>

class AchievementGroup;

/// The column of achievement cells under its heading, which scrolls with the finger and glides on. Its origin is its
/// top left corner, so its y is the screen's height at first and grows as it scrolls.
class AchievementList final : public engine::Node {
public:
    AchievementList();

    void addGroup(AchievementGroup* group);
    [[nodiscard]] const std::vector<AchievementGroup*>& getGroups() const { return m_groups; }

    void update(float dt) override;

    /// The nearest y that keeps the list on the screen.
    [[nodiscard]] float limit(float y) const;
    void scrollTo(float y, std::function<void()> onArrival);
    /// Ends a scrollTo() where it is.
    void stopScrolling();
    [[nodiscard]] bool isScrollingTo() const { return m_scrollingTo; }

    void beginDrag(float touchY);
    void drag(float touchY);
    /// Returns the cell that was tapped, if the touch was a tap on one.
    AchievementGroup* endDrag(float touchY);

private:
    std::vector<AchievementGroup*> m_groups;
    float m_y;
    float m_velocity = 0;
    bool m_scrollingTo = false;

    bool m_dragging = false;
    /// From the finger to the list's origin.
    float m_grabOffset = 0;
    float m_movedDistance = 0;
    float m_touchTime = 0;
};
