#pragma once

#include "display/gui/popups/SlideInPopup.h"

/// Names the project and the fonts and data that it uses.
class CreditsMenu final : public SlideInPopup {
public:
    CreditsMenu();

    void show() override;
};
