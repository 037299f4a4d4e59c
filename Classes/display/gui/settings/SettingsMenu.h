#pragma once

#include "display/gui/popups/SlideInPopup.h"

namespace engine {
class Sprite;
}

/// The audio switches, the two checkboxes, the social network's login and the way to the credits.
class SettingsMenu final : public SlideInPopup {
public:
    SettingsMenu();

    void show() override;
    void update(float dt) override;

    void onNotificationCheckboxPress();
    void onViolenceCheckboxPress();
    void openCredits();
    /// For development; its button is hidden.
    void unlockAllItems();

private:
    /// A box that shows a saved switch.
    struct Checkbox {
        const char* key = nullptr;
        engine::Sprite* picture = nullptr;
    };

    void addCheckbox(Checkbox& box, std::string_view caption, float y, engine::MenuItem::Callback action);
    void addLinks();

    Checkbox m_notifications{"prize_notifications_allowed"};
    Checkbox m_violence{"bloodHurtsEnabled"};
};
