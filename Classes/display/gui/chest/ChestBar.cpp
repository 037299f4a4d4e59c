/*
 * Lets a level bar grow toward a target, flashing while it does, with a sparkle at its tip and a
 * picture of the prize at its end. currentProgress() supplies the target, updateProgress() limits
 * how fast the bar follows it, and setProgress() turns the shown value into the width of a stencil
 * that cuts the fill. The coin text shows m_coins, which changes through addCoin() alone. update()
 * does not refresh it from the wallet; that takes a call of updateCoinText().
 */
#include "display/gui/chest/ChestBar.h"

#include "display/animation/AnimatedNode.h"
#include "display/gui/AlignedIconText.h"
#include "display/gui/Fading.h"
#include "display/gui/Widgets.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/shop/SheepLineSlot.h"
#include "display/gui/shop/Shop.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

constexpr const char* CHEST_ICON = "golden chest icon.png";
constexpr float BARS_PER_SECOND = 2.25f;
constexpr float FLASH_BRIGHTNESS = 0.5f;

constexpr Vec2 INNER_PLACE{-298, 54};
constexpr Vec2 FILL_INSET{9, 8};
constexpr float MIDDLE_Y = 27;
/// The sparkle's place when the bar is empty.
constexpr Vec2 SPARKLE_START{50, 52};
constexpr float STENCIL_HEIGHTS = 4;

} // namespace

ChestBar* ChestBar::create(bool resultMode)
{
    return make<ChestBar>(resultMode);
}

ChestBar::ChestBar(bool resultMode) : m_resultMode(resultMode)
{
    setCascadeOpacity(true);
    Node& inner = *addChild(widgets::group({.position = INNER_PLACE}));
    createFill(inner);
    m_prizeIcon = inner.addChild(widgets::sprite(CHEST_ICON, {.position = {601, MIDDLE_Y}}));
    createTexts(inner);
    // Done in result mode too, so that such a bar starts counting from the wallet's coins and not
    // from zero.
    updateCoinText();
}

void ChestBar::createFill(Node& inner)
{
    Sprite* back = inner.addChild(widgets::sprite("progressbar XP back.png", {.anchor = Vec2{0, 0}}));
    back->setPositionX((GameUtils::screenWidth - back->getContentSize().width) / 2);

    m_stencil = DrawNode::create();
    Node* clipper = inner.addChild(ClippingNode::create(m_stencil));
    clipper->setCascadeOpacity(true);
    clipper->setPosition(back->getPosition() + FILL_INSET);
    m_fill = clipper->addChild(widgets::tintSprite("progressbar XP top.png", {.anchor = Vec2{0, 0}}));

    m_sparkle = inner.addChild(AnimatedNode::create("progressbar ending anim", 0.025f));
    if (!m_resultMode) {
        // The shop builds its bar before there is a main menu.
        GameScene* owner = MainMenu::instance ? static_cast<GameScene*>(MainMenu::instance) : Shop::instance;
        owner->addAnimatedNode(m_sparkle);
    }
}

void ChestBar::createTexts(Node& inner)
{
    m_levelLabel = inner.addChild(widgets::label(
        "Level 1",
        {.font = 0, .outlined = !m_resultMode, .outline = {0, 0, 0, 128}, .kerning = -2, .position = {325, MIDDLE_Y}}));

    m_coinIcon = widgets::sprite("coin_small.png", {.scale = 0.9284f});
    m_coinText = AlignedIconText::create(
        m_coinIcon, widgets::label("", {.font = 2, .outlined = true, .outline = {94, 50, 8, 188}, .scale = 0.63f}),
        TextAlign::Left);
    m_coinText->setSpacing(5);
    inner.addChild(widgets::place(m_coinText, {.scale = 0.8f, .position = {60, MIDDLE_Y}}));
}

void ChestBar::update(float dt)
{
    // Comes first because it renews m_flash while the bar is behind its target; the fade after it
    // then applies in the same update.
    updateProgress(dt, false);
    m_flash = approach(m_flash, 0, dt);
    m_fill->setBrightness(m_flash);
    // The manager counts levels from zero, the player from one.
    m_levelLabel->setText("Level " + std::to_string(UpgradeManager::instance->getLevel() + 1));

    // Near either end the sparkle would run into the coin or the prize.
    m_sparkleAlpha = faded(m_sparkleAlpha, m_shownProgress >= 0.1f && m_shownProgress <= 0.9f, 5 * dt);
    showWithAlpha(*m_sparkle, m_sparkleAlpha);
    updatePrizeIcon();
}

float ChestBar::currentProgress() const
{
    if (!m_resultMode)
        return UpgradeManager::instance->getLevelProgress();
    const int target = UpgradeManager::instance->getTargetExp();
    // A target of zero counts as a full bar, which also avoids a division by zero. Otherwise 30
    // coins of 120 give 0.25, and 300 of 120 are capped at 1.
    return target == 0 ? 1 : std::min(static_cast<float>(m_coins) / static_cast<float>(target), 1.f);
}

void ChestBar::updateProgress(float dt, bool forced)
{
    const float progress = currentProgress();
    // The flash is renewed in each update until the bar has caught up; the small margin keeps
    // rounding from setting it off again.
    if (progress - m_shownProgress > 1e-6f)
        m_flash = FLASH_BRIGHTNESS;
    // Limits growth only: from 0.2 a step of 0.1 seconds reaches 0.425 at most, and an empty bar
    // needs about 0.44 seconds to fill. A lower target, such as 0.1 after 0.9 when a new level
    // begins, is taken at once.
    setProgress(forced ? progress : std::min(progress, m_shownProgress + BARS_PER_SECOND * dt));
}

void ChestBar::setProgress(float progress)
{
    m_shownProgress = std::clamp(progress, 0.f, 1.f);
    const Size size = m_fill->getContentSize();
    const float width = m_shownProgress * size.width;
    // The draw node collects shapes, so without clearing it a shrinking bar would keep showing its
    // former length.
    m_stencil->clear();
    // The stencil cuts the fill along its length only.
    m_stencil->drawSolidRect({}, {width, STENCIL_HEIGHTS * size.height});
    // Follows the cut edge: a fill 400 wide at half progress is cut at 200, and the sparkle sits
    // at x 250.
    m_sparkle->setPosition(SPARKLE_START + Vec2{width, 0});
}

void ChestBar::addCoin(int coins)
{
    m_coins += coins;
    m_coinText->setText(std::to_string(m_coins));
}

void ChestBar::updateCoinText()
{
    // Adds the difference, so that the counter and its text change in one place: with 120 in the
    // wallet and 100 counted it adds 20. Adding zero still writes the text.
    addCoin(UpgradeManager::instance->getExp() - m_coins);
}

/// The character that a level unlocks is looked up once, while the chest still shows.
void ChestBar::updatePrizeIcon()
{
    if (!UpgradeManager::instance->isOnCharacterUnlockLevel()) {
        // Brings the chest back once the unlock level is passed, together with its centred anchor,
        // and so readies the icon for the next unlock.
        m_prizeIcon->setSpriteFrame(CHEST_ICON);
        m_prizeIcon->setAnchorPoint({0.5f, 0.5f});
        return;
    }
    const SheepLineSlot* sheep = Shop::instance->getMinLockedSheep();
    // The frame name doubles as the mark that the picture has been swapped. With no locked
    // character left, the chest stays.
    if (!sheep || m_prizeIcon->getFrameName() != CHEST_ICON)
        return;
    // Ids start at zero and pictures at one: id 4 shows "bar character0005.png".
    m_prizeIcon->setSpriteFrame("bar character000" + std::to_string(sheep->getSheepId() + 1) + ".png");
    m_prizeIcon->setAnchorPoint({0.5f, 0.43f});
}
