#pragma once

#include "display/gui/MenuManager.h"
#include "engine/core/Geometry.h"

#include <map>
#include <string>

/// Tells a screen that hears its player from one that has gone deaf. A touch is taken when it presses a button or
/// changes what the game shows: the screens in their layers, the main menu's buttons or its run, a level. A touch on
/// a button that nothing visible covers ought to be taken; a screen that has taken none of those for a while, with
/// nothing running over it that holds the input on purpose (a loading screen, a countdown, a run or its end, the main
/// menu's drop), is deaf.
class DeafnessWatch {
public:
    /// Call these around each touch of the player.
    void beforeTouchDown(engine::Vec2 point, int finger);
    void afterTouchDown(int finger);
    void afterTouchUp(int finger);

    /// Once a frame. `frame` counts the frames of the whole game.
    void onFrame(long frame);
    /// Frames since the last touch that was taken or excused, once a few touches on buttons have gone unheard.
    [[nodiscard]] long deafFrames(long frame) const
    {
        return m_untakenTouches >= UNHEARD_TOUCHES ? frame - m_lastHeardFrame : 0;
    }
    [[nodiscard]] int untakenTouches() const { return m_untakenTouches; }
    /// The last button that failed to take a touch.
    [[nodiscard]] const std::string& lastUntakenButton() const { return m_lastUntaken; }

private:
    static constexpr int UNHEARD_TOUCHES = 3;

    struct Look {
        MenuManager::Layers screens{};
        bool buttonsShown = false;
        bool playStarted = false;
        const void* level = nullptr;
        const void* result = nullptr;
        int runsStarted = 0;
        bool operator==(const Look&) const = default;
    };
    struct Press {
        Look before;
        std::string button; ///< Its picture; empty when the touch began on no uncovered button.
        bool taken = false;
    };

    [[nodiscard]] static Look look();
    [[nodiscard]] static bool holdsInputOnPurpose();
    [[nodiscard]] static bool isAnyButtonPressed();
    [[nodiscard]] static std::string uncoveredButtonAt(engine::Vec2 point);
    void heard();

    std::map<int, Press> m_presses;
    long m_frame = 0;
    long m_lastHeardFrame = 0;
    int m_untakenTouches = 0;
    std::string m_lastUntaken;
};
