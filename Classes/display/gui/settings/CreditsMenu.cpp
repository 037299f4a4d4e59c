#include "display/gui/settings/CreditsMenu.h"

#include "display/gui/Widgets.h"

#include <array>

namespace {

struct CreditLine {
    const char* text;
    float y;
};

// The code, pictures, animations, tunes and effects were made for the game; these lines name what it takes from others.
constexpr std::array<CreditLine, 5> CREDITS{{
    {"Brackenfold, 2026", 65},
    {"Built with SDL2, FreeType and libcurl", 20},
    {"Type: Yanone Kaffeesatz, Liberation Sans", -25},
    {"Instruments: the FluidR3 GM sound font", -70},
    {"Thanks to Yanone, Red Hat, Frank Wen,\n"
     "iso-codes for the country names, and\n"
     "the makers of SDL2_image, SDL2_mixer,\n"
     "utfcpp, cJSON, tinyxml2 and CLI11",
     -155},
}};

} // namespace

CreditsMenu::CreditsMenu()
    : SlideInPopup("CreditsMenu", 3, {.margin = 180, .height = 445, .y = -31, .restHeight = 0.54f})
{
    panel()->addChild(widgets::label("Credits", {.font = 3, .scale = 0.6f, .position = {0, 135}}));
    for (const CreditLine& line : CREDITS) {
        panel()->addChild(widgets::label(
            line.text, {.font = 0, .lineHeight = 40, .maxWidth = 580, .scale = 0.75f, .position = {0, line.y}}));
    }
    buttons()->setPosition(170, 130);
    addCloseCross({-6, 7});
    // The settings lie right under this board, and their controls must not be pressed through it.
    addChild(widgets::touchBlocker());
}

void CreditsMenu::show()
{
    SlideInPopup::show();
    reportSessionEvent("Open Credits", "Settings", "Open credits panel");
}
