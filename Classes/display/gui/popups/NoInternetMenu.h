#pragma once

#include "display/gui/popups/NoticePopup.h"

/// Says that there is no connection, and records when it did, so that failing logins do not repeat it at once.
class NoInternetMenu final : public NoticePopup {
public:
    NoInternetMenu();

    void show() override;
};
