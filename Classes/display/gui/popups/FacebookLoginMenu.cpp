/*
 * Offers a login button with a reward badge, and looks at the login state in update instead of
 * waiting for a result from loginOnFacebook. Closing the popup and pressing the button both store
 * the launch count through registerLaunch.
 */
#include "display/gui/popups/FacebookLoginMenu.h"

#include "display/gui/AlignedIconText.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/friends/FriendsMenu.h"
#include "social/SocialManager.h"
#include "sound/SoundManager.h"
#include "upgrade/SaveManager.h"
#include "utils/GameUtils.h"

FacebookLoginMenu::FacebookLoginMenu() : SlideInPopup("FacebookLoginMenu", 2, {.margin = 180, .height = 345})
{
    panel()->addChild(widgets::label(
        "Login with Facebook to compete with friends!",
        {.lineHeight = 67, .maxWidth = 0.85f * GameUtils::screenWidth, .scale = 0.77f, .position = {0, 36}}));

    buttons()->setPosition(170, 25);
    addDismissal("Maybe later", {-170, -185});
    m_logInButton = buttons()->addChild(widgets::button("login facebook0001.png", [this] { logIn(); },
                                                        {.scale = 0.9f / 1.3f, .position = {-161, -98}}));
    m_rewardBadge = panel()->addChild(widgets::place(createLoginBadge(), {.position = {109, -81}, .z = 100'000}));
}

void FacebookLoginMenu::show()
{
    SlideInPopup::show();
    // Without this reset, a popup shown again after a close would no longer close itself on a
    // login.
    m_closing = false;
}

void FacebookLoginMenu::update(float dt)
{
    SlideInPopup::update(dt);
    const bool offered = !SocialManager::instance->isFacebookLoggedByAgent();
    m_logInButton->setVisible(offered);
    m_rewardBadge->setVisible(offered);
    // The slide out lasts several frames, and a further close in any of them would restart it; the
    // flag lets a login start it only once.
    if (SocialManager::instance->isFacebookLogged() && !m_closing)
        close();
}

void FacebookLoginMenu::close()
{
    m_closing = true;
    SlideInPopup::close();
    registerLaunch();
}

void FacebookLoginMenu::logIn()
{
    if (MenuManager::instance->friendsMenu->getIsActive())
        return;
    SoundManager::getInstance()->playButtonPress();
    // This hides the button at once; the next update sets it again from the login state.
    m_logInButton->setVisible(false);
    SocialManager::instance->loginOnFacebook();
    registerLaunch();
}

void FacebookLoginMenu::registerLaunch()
{
    SaveManager::instance->onFacebookRequestShown(SaveManager::instance->getInt("launches"));
}
