#include "display/gui/settings/CreditsMenu.h"

#include "display/gui/Widgets.h"

#include <array>

namespace {

struct CreditLine {
    const char* text;
    float y;
};

constexpr std::array<CreditLine, 5> CREDITS{{
    {"Brackenfold, 2026", 65},
    {"Programming: the Brackenfold project", 20},
    {"Art: the Brackenfold project", -25},
    {"Music and sound: the Brackenfold project", -70},
    {"With thanks to the makers of the fonts\n"
     "Yanone Kaffeesatz and Liberation Sans,\n"
     "the country names of iso-codes\n"
     "and the Fluid sound font",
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
