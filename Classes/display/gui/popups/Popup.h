#pragma once

#include "display/gui/GameScene.h"

#include <string>

/// A panel over a dimmed screen, which keeps touches from the screens below. Subclasses fill panel(), and tween its
/// height and the dimmer to come and go.
class Popup : public GameScene {
public:
    void update(float dt) override;
    /// Leaves the menu layer at once.
    void trueHide();

protected:
    /// `dimming` is how dark the dimmer gets, from 0 to 1.
    Popup(const std::string& name, int layer, int depth, float dimming);

    /// Its origin is in the middle of the screen's width.
    [[nodiscard]] engine::Node* panel() const { return m_panel; }
    /// Stops any motion and puts the panel that far above the screen, over a clear dimmer.
    void parkAboveScreen(float distance);
    /// The switches of the sound effects and of the music, on the panel.
    void addAudioButtons(engine::Vec2 sound, engine::Vec2 music, float scale);

    float m_panelY = 0.f;
    float m_dimmerAlpha = 0.f;

private:
    void place();

    engine::Node* m_dimmer = nullptr;
    engine::Node* m_panel = nullptr;
    float m_dimming;
};
