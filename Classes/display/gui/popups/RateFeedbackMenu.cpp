/*
 * Asks for feedback and offers two ways on: the email button calls sendFeedback and then closes
 * the popup, while the other button just closes it.
 */
#include "display/gui/popups/RateFeedbackMenu.h"

#include "display/gui/Widgets.h"
#include "social/SocialManager.h"

RateFeedbackMenu::RateFeedbackMenu() : SlideInPopup("RateFeedbackMenu", 2, {.margin = 260, .height = 330})
{
    panel()->addChild(widgets::label("We need your\nfeedback!", {.scale = 0.77f, .position = {0, 54}}));

    addHiddenCloseCross();
    engine::MenuItem* email = buttons()->addChild(
        widgets::button("button collect large.png", [this] { emailUs(); }, {.scale = 0.8f, .position = {0, -71}}));
    widgets::withCaption(email, "Email Us!", {.font = 2, .scale = 0.92f, .position = {153, 59}});
    addChoice("Not now", -156, 0.9f, [this] { notNow(); });
}

void RateFeedbackMenu::show()
{
    SlideInPopup::show();
    // The category is the one that RateQuestionMenu uses, so the events of both popups are counted
    // together.
    reportSessionEvent("Open RateFeedbackMenu Menu", "Rate Menu", "Open RateFeedbackMenu Menu");
}

void RateFeedbackMenu::emailUs()
{
    SocialManager::instance->sendFeedback();
    close();
}
