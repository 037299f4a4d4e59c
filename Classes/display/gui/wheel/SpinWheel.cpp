/*
 * Builds the wheel's screen, keeps it up to date and handles buying tokens and leaving. show()
 * resets what an earlier visit left behind and then calls update(0), so that the screen is right
 * at once. update() turns m_progress, which a tween drives during a spin, into the wheel's angle,
 * and then refreshes the parts that depend on that angle, on the tokens or on the overlay.
 * m_rotating and the chest screen's state together decide whether the close button, the swipe hint
 * and the overlay may appear.
 */
#include "display/gui/wheel/SpinWheel.h"

#include "display/animation/AnimatedNode.h"
#include "display/gui/AlignedIconText.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/chest/ChestMenu.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/popups/LocalNotificationWarning.h"
#include "display/gui/shop/Shop.h"
#include "display/gui/wheel/WheelLights.h"
#include "display/gui/wheel/WheelLockScreen.h"
#include "display/gui/wheel/WheelSector.h"
#include "engine/core/Log.h"
#include "social/GameAnalytics.h"
#include "social/SocialEvent.h"
#include "social/SocialManager.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

constexpr const char* FIRST_BLINK_KEY = "needBlinkSpinsButtonFirstTimeIfHaveCrystalls";
constexpr float CLOSE_BUTTON_SCALE = 0.975f;
constexpr float MAX_TOKEN_TEXT_WIDTH = 200;
constexpr float HINT_IDLE_SECONDS = 1.7f;

// The close button lies above the lock screen, so a player without tokens can still leave.
enum Depth { SWIPE_HINT = 10000, LOCK_SCREEN = 99995, CLOSE_BUTTON = 1000000 };

bool canBuyToken()
{
    return UpgradeManager::instance->getCrystalls() >= UpgradeManager::instance->getTokenPrice();
}

/// The chest screen is built after the wheel.
bool isChestOpen()
{
    return ChestMenu::instance && ChestMenu::instance->getIsActive();
}

} // namespace

SpinWheel::SpinWheel() : GameScene("SpinWheel", 0)
{
    instance = this;
    // The height is stretched with the screen: 4 at a screen height of 900, 4.8 at 1080.
    addChild(widgets::sprite("spin back.png", {.anchor = Vec2{0, 0}, .scale = {4, 4 * GameUtils::screenHeight / 900}}));
    createWheel();
    createControls();
    createSwipeHint();
    m_lockScreen = addChild(make<WheelLockScreen>(*this), LOCK_SCREEN);
    setTouchListener({.onBegan =
                          [this](const Touch&, Event&) {
                              onTouchBegan();
                              return true;
                          },
                      .onEnded = [this](const Touch&, Event&) { onTouchEnded(); },
                      .swallows = true});
}

SpinWheel::~SpinWheel()
{
    // Only the end of the app takes the wheel away, and without a report: that end is no fault.
    check(MenuManager::isLettingScreensGo());
    if (instance == this)
        instance = nullptr;
}

// The sectors are children of the screen and not of m_wheel, so turning m_wheel does not turn
// them; they get their own update() after it.
void SpinWheel::createWheel()
{
    const Vec2 hub = widgets::onScreen(0.5f, 0.49f);
    m_rim = addChild(widgets::sprite("prize wheel2.png", {.scale = 2, .position = hub - Vec2{0, 30}}));
    m_wheel = addChild(widgets::group({.position = hub}));
    m_wheel->addChild(widgets::sprite("prize wheel.png"));
    for (int index = 0; index < amountOfSectors; ++index) {
        // A sector's place in the array must equal its own index: getSectorByAngle() looks it up
        // by place, while setRandomPrizes() deals by getIndex().
        m_sectors[index] = addChild(WheelSector::create(index));
        m_sectors[index]->setPosition(hub);
    }
    m_lights = addChild(make<WheelLights>());
}

void SpinWheel::createControls()
{
    const Vec2 platePlace = widgets::onScreen(0.5f, 0.093f);
    // The plate shrinks on short screens but never grows: a factor of 0.81 gives 0.729, and 1 or
    // more gives 1. The wheel's hint bubble uses the same power, so the two must change together.
    const float plateScale = std::pow(std::min(GameUtils::screenFactor, 1.f), 1.5f);
    m_tokenPlate = addChild(
        widgets::panel("wheel spins button0001.png", {300, 160}, {.scale = plateScale, .position = platePlace}));
    m_tokenText = addChild(AlignedIconText::create(widgets::sprite("wheel token0001.png"),
                                                   widgets::label("", {.font = 2}), TextAlign::Center));
    m_tokenText->setSpacing(-10);
    m_tokenText->setPosition(platePlace + Vec2{0, 1});

    m_closeButton = widgets::button("Button menue.png", [this] { onClosePress(); });
    addChild(widgets::menu({m_closeButton}, Vec2{95, 85} * CLOSE_BUTTON_SCALE, CLOSE_BUTTON));
}

void SpinWheel::createSwipeHint()
{
    m_swipeHint = addChild(AnimatedNode::create("tutorial swipe demo", 1 / 30.f), SWIPE_HINT);
    const AnimationData& data = m_swipeHint->getAnimationData();
    for (int layer = 0; layer < data.getLayerCount(); ++layer) {
        const std::string& name = data.getLayer(layer).flashName;
        // Of the animation's layers only the dot and the hand are used.
        m_swipeHint->setPartEnabled(layer, name == "dot" || name == "hand");
    }
    // The jump from the last frame to the first makes the animation loop.
    m_swipeHint->addAction(m_swipeHint->getLastFrame(), ActionType::GotoAndPlay, 0);
    m_swipeHint->setPosition(widgets::onScreen(0.5f, 0.56f) - Vec2{50, 0});
    m_swipeHint->setVisible(false);
    addAnimatedNode(m_swipeHint);
}

void SpinWheel::show()
{
    GameScene::show();
    destroyAllObjects();
    killCoins();
    // The old motion has to stop before the angle is set, or update(0) below would write that
    // motion's angle over it.
    stopRotation();
    m_wheel->setRotation(-sectorAngle / 2);
    m_idleTime = 0;
    killLockscreen();
    setRandomPrizes(true);

    SaveManager& saves = *SaveManager::instance;
    // A key that was never saved counts as 1. The flag is used up only when the player can pay, so
    // a visit with too few crystals keeps the blink for a later one.
    const bool blink = saves.getInt(FIRST_BLINK_KEY, 1) != 0 && canBuyToken();
    m_lockScreen->setBlinking(blink);
    if (blink) {
        saves.saveInt(FIRST_BLINK_KEY, 0);
        saves.flush();
    }
    // Refreshes the texts and controls, and without tokens starts the overlay right away.
    update(0);

    // Reading the flag also clears it, so the next opening is reported as coming from the main
    // menu unless the flag is set again.
    const bool fromRun = std::exchange(UpgradeManager::instance->openWheelAfterReload, false);
    reportEvent("Open Spin Wheel", "Spin", "Open spin menu", fromRun,
                {{"comeFrom", fromRun ? "game" : "mainMenu"}, {"menuSession", getMenuSession()}});
}

void SpinWheel::hide()
{
    killCoins();
    destroyAllObjects();
    update(0);
    GameScene::hide();
    // A spin cut short wins no chest, which would have saved it.
    if (m_rotating && !isChestOpen())
        UpgradeManager::instance->settle();
    stopRotation();
    reportEvent("Close Spin Wheel", "Spin", "Close spin wheel", Shop::instance->getMenuSession(),
                {{"menuSession", getMenuSession()}});
}

void SpinWheel::update(float dt)
{
    GameScene::update(dt);
    m_touchTime += dt;
    // The countdowns may run below zero, as they are only compared with it.
    m_spinTimeLeft -= dt;
    m_rotationLock -= dt;

    // The wheel turns first, because the rim copies its angle just below. Outside a spin the wheel
    // keeps its last angle.
    if (m_rotating)
        m_wheel->setRotation(GameUtils::lerpAngle(m_motion.start, m_motion.target, m_progress));
    m_rim->setRotation(getAngle());
    for (WheelSector* sector : m_sectors)
        sector->update(dt);
    // The spin that took the last token still keeps the lights on.
    m_lights->setLit(hasTokens() || m_rotating);
    m_lights->update(dt);

    // The condition is polled, so the overlay also comes up by itself after the last token's chest
    // has been closed.
    if (needShowBuyLockScreen())
        showBuyLockscreen();
    m_lockScreen->update(dt);
    updateControls(dt);
    updateSwipeHint(dt);
}

void SpinWheel::updateControls(float dt)
{
    m_tokenText->setText('x' + std::to_string(UpgradeManager::instance->getTokens()));
    // The scale goes back to 1 so that the text's natural width is measured, not the width left by
    // the previous update. On a full-size plate a text 250 wide gets 200 / 250 = 0.8, and one 150
    // wide stays at 1.
    m_tokenText->setScale(1);
    m_tokenText->setScale(
        std::min(1.f, MAX_TOKEN_TEXT_WIDTH * m_tokenPlate->getScale() / m_tokenText->getCascadeBoundingBox().width));

    m_closeButton->setVisible(!m_rotating && !isChestOpen());
    // While the overlay is up the button pulses, at a quarter of the normal speed, to show the way
    // out.
    m_closeButton->setScale(m_lockScreen->isVisible() ? m_closePulse.advance(0.25f * dt) : CLOSE_BUTTON_SCALE);
}

void SpinWheel::updateSwipeHint(float dt)
{
    const bool idle = !m_rotating && hasTokens() && !m_lockScreen->isVisible() && !isChestOpen();
    // Any interruption starts the wait again from zero.
    m_idleTime = idle ? m_idleTime + dt : 0;
    const bool wanted = m_idleTime > HINT_IDLE_SECONDS;
    if (!wanted)
        m_swipeHint->stop();
    else if (!m_swipeHint->isVisible())
        m_swipeHint->gotoAndPlay(0, true);
    m_swipeHint->setVisible(wanted);
}

bool SpinWheel::hasTokens()
{
    return UpgradeManager::instance->getTokens() > 0;
}

void SpinWheel::killCoins()
{
    destroyObjectsByType(GameObjectType::MovingCoin);
}

bool SpinWheel::needShowBuyLockScreen() const
{
    return !hasTokens() && !m_lockScreen->isVisible() && !isChestOpen() && !m_rotating;
}

void SpinWheel::showBuyLockscreen()
{
    m_lockScreen->fadeIn();
}

void SpinWheel::hideBuyLockscreen()
{
    m_lockScreen->fadeOut();
}

void SpinWheel::killLockscreen()
{
    m_lockScreen->kill();
}

// A press while the overlay is not yet fully faded in closes it and buys nothing. With too few
// crystals the press does nothing and the overlay stays.
void SpinWheel::buyToken()
{
    if (m_lockScreen->getAlpha() < 0.99f) {
        hideBuyLockscreen();
        return;
    }
    if (!canBuyToken())
        return;
    UpgradeManager& wallet = *UpgradeManager::instance;
    // The price is read once, so the sum taken and the sum reported are the same.
    const int price = wallet.getTokenPrice();
    GameAnalytics::sendResourceEvent(GA_Flow::Source, GA_Currency::Tokens, 1, GA_ItemType::BuyForExp, "BuyToken");
    wallet.addTokens(1);
    wallet.removeCrystalls(price);
    hideBuyLockscreen();
    GameAnalytics::sendResourceEvent(GA_Flow::Sink, GA_Currency::Crystalls, price, GA_ItemType::Token, "BuyToken");
    reportEvent("Buy Token", "Spin", "Buy spin token for crystall", 1,
                {{"menuSession", getMenuSession()}, {"canBuy", 1}});
}

// Unlike buyToken(), this ignores a press on an overlay that is still fading. It adds no token
// itself; it only asks for the video.
void SpinWheel::buyFreeToken()
{
    if (m_lockScreen->getOpacity() < 250)
        return;
    reportEvent("Watch Video for Token", "Spin", "Video for token", canBuyToken(),
                {{"menuSession", getMenuSession()}, {"canBuy", canBuyToken()}});
    SocialManager::instance->showVideoAd("RewardedWheelOfFortune");
    SaveManager::instance->flush();
}

void SpinWheel::onClosePress()
{
    if (!MenuManager::instance->localNotificationWarning->getIsActive())
        close();
}

void SpinWheel::close()
{
    // A spin has been paid for: leaving before its chest is emptied would lose the prize.
    if (m_rotating || isChestOpen())
        return;
    MenuManager& menus = *MenuManager::instance;
    if (menus.shop->hasRecentlyUnlockedItems())
        menus.show(menus.shop);
    else
        menus.show(menus.mainMenu);
}

void SpinWheel::onBackPress(Key key)
{
    log("Spin onBackPress");
    // The key has to pass needGoBack(), and even then close() refuses during a spin or while the
    // chest is open.
    if (!needGoBack(key))
        return;
    log("back onBackPress SpinWheel close");
    close();
}
