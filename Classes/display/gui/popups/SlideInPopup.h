#pragma once

#include "display/gui/popups/Popup.h"
#include "engine/input/Menu.h"

#include <string_view>

/// A panel that drops in over a dimmed screen and slides away when closed.
/// Subclasses fill panel(); the motion ignores the game's slow motion.
class SlideInPopup : public Popup {
public:
    void show() override;
    void onBackPress(engine::Key key) override;
    virtual void close();
    void notNow() { close(); }

protected:
    /// The framed board behind the contents.
    struct Board {
        float margin = 0.f; ///< How much narrower than the screen it is.
        float height = 0.f;
        float y = -40.f;
        float restHeight = 0.5f; ///< Where the popup comes to rest, as a share of the screen's height.
    };

    SlideInPopup(const std::string& name, int layer, const Board& board);

    [[nodiscard]] engine::Menu* buttons() const { return m_buttons; }
    /// The usual wide button with a white caption.
    engine::MenuItem* addChoice(std::string_view caption, float y, float scale, engine::MenuItem::Callback action);
    /// The same picture with a dark caption; it closes the popup.
    void addDismissal(std::string_view caption, engine::Vec2 position);
    engine::MenuItem* addCloseCross(engine::Vec2 position, float scale = 0.7f);
    /// A popup that is left by its own buttons keeps its cross out of sight.
    void addHiddenCloseCross(float scale = 0.7f);

private:
    engine::Menu* m_buttons = nullptr;
    float m_restHeight;
};
