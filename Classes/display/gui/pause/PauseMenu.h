#pragma once

#include "display/gui/popups/Popup.h"

namespace engine {
class Label;
}

/// Freezes the run, and hands it back only after a 3-2-1 countdown, so that the player's finger is ready. Whatever
/// else interrupts a run shows this screen and calls startCount() for the countdown alone.
class PauseMenu final : public Popup {
public:
    PauseMenu();

    void show() override;
    void update(float dt) override;
    void onBackPress(engine::Key key) override;

    void resumeCallback();
    void startCount();
    /// The run is about to come back, and the screen holds every touch until it has.
    [[nodiscard]] bool isCounting() const { return m_counting; }
    void restartCallback();
    void loadMenuCallback();

private:
    void buildPanel();
    void beginCounting();
    void showCountText();
    void resumeRun();

    engine::Label* m_countLabel = nullptr;
    bool m_counting = false;
    float m_countdown = 0.f;
    float m_savedSlowMoFactor = 1.f;
};
