#pragma once

#include "display/gui/popups/SlideInPopup.h"

/// Reminds the player to log in to the social network, and closes itself once that has happened.
class FacebookLoginMenu final : public SlideInPopup {
public:
    FacebookLoginMenu();

    void show() override;
    void update(float dt) override;
    void close() override;
    void logIn();
    /// Marks the reminder of the current launch count as shown.
    void registerLaunch();

private:
    engine::Node* m_logInButton = nullptr;
    engine::Node* m_rewardBadge = nullptr;
    bool m_closing = false;
};
