#pragma once

#include "display/gui/popups/AcknowledgePopup.h"

/// Tells the player, the first time a reminder of the free gift is booked, that it can be switched off.
class LocalNotificationWarning final : public AcknowledgePopup {
public:
    LocalNotificationWarning();

    void show() override;
    void hide() override;
    void prepareToHide() override;
    void onBackPress(engine::Key key) override;

protected:
    void hideCallback() override;
};
