#pragma once

#include "display/gui/popups/SlideInPopup.h"

/// Asks whether the player likes the game: a yes leads to the store page, a no to the request for feedback.
class RateQuestionMenu final : public SlideInPopup {
public:
    RateQuestionMenu();

    void show() override;
    void gameIsGreat();
    void gameIsHorrible();
};
