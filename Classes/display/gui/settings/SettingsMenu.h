#pragma once

#include "display/gui/popups/SlideInPopup.h"

/// The audio switches, the two checkboxes, the social network's login and the way to the credits.
class SettingsMenu final : public SlideInPopup {
public:
    SettingsMenu();

    void show() override;
    void update(float dt) override;
    void onBackPress(engine::Key key) override;

    void onNotificationCheckboxPress();
    void onViolenceCheckboxPress();
    void openCredits();
    /// For development; its button is hidden.
    void unlockAllItems();

private:
    /// A box that shows a saved switch.
    struct Checkbox {
        const char* key = nullptr;
        engine::MenuItem* button = nullptr;
    };

    void addCheckbox(Checkbox& box, std::string_view caption, float y, engine::MenuItem::Callback action);
    void addLinks();
    void showCheckboxes();

    Checkbox m_notifications{"prize_notifications_allowed"};
    Checkbox m_violence{"bloodHurtsEnabled"};
};
