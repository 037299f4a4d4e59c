#pragma once

#include "display/gui/popups/SlideInPopup.h"

/// Invites a player who does not like the game to write and say why.
class RateFeedbackMenu final : public SlideInPopup {
public:
    RateFeedbackMenu();

    void show() override;
    void emailUs();
};
