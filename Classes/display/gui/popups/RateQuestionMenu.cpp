/*
 * Asks one question with three answers: yes opens the market page and closes the popup, no hands
 * over to rateFeedbackMenu, and later just closes. Showing it sends a session event.
 */
#include "display/gui/popups/RateQuestionMenu.h"

#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/popups/RateFeedbackMenu.h"
#include "social/SocialManager.h"

RateQuestionMenu::RateQuestionMenu() : SlideInPopup("RateQuestionMenu", 2, {.margin = 260, .height = 396})
{
    constexpr float BUTTON_SCALE = 0.92f;
    panel()->addChild(widgets::label("Do you like\nthe game?", {.lineHeight = 50, .scale = 0.7f, .position = {0, 99}}));
    addHiddenCloseCross(0.805f);
    addChoice("Yes I do!", -26, BUTTON_SCALE, [this] { gameIsGreat(); });
    addChoice("No :(", -101, BUTTON_SCALE, [this] { gameIsHorrible(); });
    addChoice("Ask later", -198, BUTTON_SCALE, [this] { notNow(); });
}

void RateQuestionMenu::show()
{
    SlideInPopup::show();
    reportSessionEvent("Open Rate Menu", "Rate Menu", "Open Rate Menu");
}

void RateQuestionMenu::gameIsGreat()
{
    SocialManager::instance->openMarketUrl();
    close();
}

// Unlike gameIsGreat, this does not call close, so no slide out is started here and the other
// popup takes the place directly.
void RateQuestionMenu::gameIsHorrible()
{
    // It shares this popup's layer, and so replaces it at once.
    MenuManager::instance->show(MenuManager::instance->rateFeedbackMenu);
}
