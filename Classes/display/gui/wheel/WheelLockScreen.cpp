#include "display/gui/wheel/WheelLockScreen.h"

#include "display/gui/AlignedIconText.h"
#include "display/gui/Widgets.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/wheel/SpinWheel.h"
#include "tween/Animate.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

constexpr float OFFER_SPREAD = 148;
constexpr Vec2 PRICE_TAG{0, -154};
constexpr float FADE_MS = 300;

struct Offer {
    const char* picture;
    const char* caption;
    Color color;
    Color outline;
    float amountX;
};

constexpr Offer VIDEO{"wheel blockscreen Watch.png", "Watch\nvideo", {204, 255, 0}, {58, 38, 74, 190}, 163};
constexpr Offer BUY{"wheel blockscreen Buy.png", "Buy\nspins", {255, 204, 0}, {97, 8, 62, 190}, 178};

MenuItem* offerButton(const Offer& offer, int amount, MenuItem::Callback action)
{
    MenuItem* button = widgets::button(offer.picture, std::move(action), {.pressed = -0.5f});
    widgets::withCaption(button, offer.caption,
                         {.font = 2,
                          .outlined = true,
                          .color = offer.color,
                          .outline = offer.outline,
                          .kerning = 3,
                          .lineHeight = 66,
                          .scale = 0.9f,
                          .position = {123, 185}});
    return widgets::withCaption(button, '+' + std::to_string(amount),
                                {.font = 2,
                                 .outlined = true,
                                 .outline = {0, 0, 0, 128},
                                 .kerning = 3,
                                 .scale = 0.9f,
                                 .position = {offer.amountX, 65}});
}

AlignedIconText* crystalText(float spacing, Vec2 position)
{
    auto* text = AlignedIconText::create(widgets::sprite("crystall_sprite.png", {.scale = 0.95f}),
                                         widgets::label("", {.font = 3, .kerning = -1}), TextAlign::Center);
    text->setSpacing(spacing);
    return widgets::place(text, {.scale = 0.8f, .position = position});
}

} // namespace

WheelLockScreen::WheelLockScreen(SpinWheel& wheel)
{
    setCascadeOpacity(true);
    setVisible(false);
    addChild(widgets::dimmer(191));
    addChild(widgets::touchBlocker([&wheel] { wheel.onClosePress(); }));
    createOffers(wheel);
    m_crystals = addChild(crystalText(9, {GameUtils::screenWidth / 2 - 20, GameUtils::screenHeight - 35}));
}

void WheelLockScreen::createOffers(SpinWheel& wheel)
{
    const Vec2 middle = widgets::onScreen(0.5f, 0.6f);
    const int videoReward = GameConfig::getInstance()->shop().videoButtonReward;
    m_videoOffer = addChild(widgets::menu({offerButton(VIDEO, videoReward, [&wheel] { wheel.buyFreeToken(); })},
                                          middle - Vec2{OFFER_SPREAD, 0}));

    MenuItem* buy = offerButton(BUY, 1, [&wheel] { wheel.buyToken(); });
    m_buyPicture = &widgets::normalPicture(*buy);
    m_buyOffer = addChild(widgets::group({.position = middle}));
    m_buyOffer->addChild(widgets::menu({buy}));
    m_buyOffer->addChild(
        widgets::panel("9slice black hint.png", {200, 92}, {.scale = 0.9f, .position = PRICE_TAG + Vec2{8, -4}}));
    m_price = m_buyOffer->addChild(crystalText(-4, PRICE_TAG));
}

void WheelLockScreen::update(float dt)
{
    if (!isVisible())
        return;
    setOpacity(m_alpha * 255);
    if (m_blinking)
        m_blink.advance(2 * dt);
    m_buyPicture->setTint(m_blink.value * 0.5f, 255, 255, 255);
    m_crystals->setText(std::to_string(UpgradeManager::instance->getCrystalls()));
    m_price->setText(std::to_string(UpgradeManager::instance->getTokenPrice()));

    const bool videoReady = SaveManager::instance->canWatchVideo() && MainMenu::instance->getSpinTimeLeft() == 0;
    m_videoOffer->setVisible(videoReady);
    m_buyOffer->setPositionX(GameUtils::screenWidth / 2 + (videoReady ? OFFER_SPREAD : 0));
}

void WheelLockScreen::fadeIn()
{
    setVisible(true);
    m_alpha = 0;
    tweener().killTweensOf(this);
    animate(this, FADE_MS, Ease::QuadInOut).to(m_alpha, 1).after(150).inRealTime();
}

void WheelLockScreen::fadeOut()
{
    // Dropping below the level at which the offers answer keeps a double tap from buying twice.
    m_alpha = std::min(m_alpha, 0.95f);
    tweener().killTweensOf(this);
    animate(this, FADE_MS, Ease::QuadInOut).to(m_alpha, 0).inRealTime().then([this] { kill(); });
}

void WheelLockScreen::kill()
{
    tweener().killTweensOf(this);
    setVisible(false);
}

void WheelLockScreen::setBlinking(bool blinking)
{
    m_blinking = blinking;
    m_blink = {};
}
