/*
 * Gives short notices a common board, a Back button that closes them and a session event at each
 * showing. The constructor that takes a text builds on the other one, with a margin of 260.
 */
#include "display/gui/popups/NoticePopup.h"

#include "display/gui/Widgets.h"
#include "social/SocialManager.h"

NoticePopup::NoticePopup(const std::string& name, float margin)
    : SlideInPopup(name, 3, {.margin = margin, .height = 280})
{
    addHiddenCloseCross();
    addChoice("Back", -146, 0.9f, [this] { notNow(); });
}

NoticePopup::NoticePopup(const std::string& name, std::string_view text) : NoticePopup(name, 260.f)
{
    panel()->addChild(widgets::label(text, {.scale = 0.77f, .position = {0, -6}}));
}

void NoticePopup::show()
{
    SlideInPopup::show();
    const std::string category = getName() + " Menu";
    reportSessionEvent("Open " + category, category, "Open " + category);
}

void NoticePopup::emailUs()
{
    SocialManager::instance->sendFeedback();
    close();
}
