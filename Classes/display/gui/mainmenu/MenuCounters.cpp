/*
 * Shows the player's crystals, coins and level progress on the main menu, along with a tip about
 * the violence setting. All nodes are created once and added to the menu. On every update the
 * visibility and the crystals are brought up to date, while the coin text changes only through
 * updateCoinText. The tip's fade is a number that a tween raises and update turns into opacity, so
 * reset must come before a new showing to clear it.
 */
#include "display/gui/mainmenu/MenuCounters.h"

#include "display/gui/AlignedIconText.h"
#include "display/gui/Widgets.h"
#include "display/gui/chest/ChestBar.h"
#include "tween/Animate.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

AlignedIconText* createCounter(Sprite* icon, TextAlign align, float spacing)
{
    // The label starts empty; its number is filled in later by updateCoinText or update.
    Label* number = widgets::label("", {.font = 2, .outlined = true, .outline = {94, 50, 8, 128}, .scale = 0.75f});
    AlignedIconText* counter = AlignedIconText::create(icon, number, align);
    counter->setSpacing(spacing);
    return counter;
}

AlignedIconText* createCrystalCounter()
{
    AlignedIconText* counter =
        createCounter(widgets::sprite("crystall_sprite.png", {.scale = 0.462f}), TextAlign::Right, -10);
    return widgets::place(counter, {.position = widgets::onScreen(1, 1) - Vec2{85, 40}, .z = 1'000'000});
}

AlignedIconText* createCoinCounter()
{
    AlignedIconText* counter =
        createCounter(widgets::sprite("coin_small.png", {.scale = 1.055f}), TextAlign::Center, 5);
    counter->setVisible(false);
    return widgets::place(counter, {.position = widgets::onScreen(0.5f, 1) - Vec2{0, 40}, .z = 290});
}

/// Under the middle of the screen. The prize at its right end hangs 6 units below the edge of the design screen; on
/// another shape the bar stands that much higher, so that the whole prize is in view.
Vec2 levelBarPosition()
{
    constexpr Vec2 FROM_BOTTOM_CENTRE{-40, -45};
    constexpr float PRIZE_OVERHANG = 6;
    // The bar's offset from the bottom edge is -45 on the design shape and -39 on any other.
    return widgets::onScreen(0.5f, 0) + FROM_BOTTOM_CENTRE + Vec2{0, GameUtils::isDesignShape() ? 0 : PRIZE_OVERHANG};
}

Node* createViolenceTip()
{
    Node* tip = widgets::group({.position = widgets::onScreen(0.5f, 0.25f), .z = 1'000'000'000});
    // On a screen 640 wide the panel is 350 wide, which leaves 15 on either side of the text's
    // greatest width of 320.
    tip->addChild(widgets::panel("bonus 9slice.png", {GameUtils::screenWidth - 290, 190}, {.opacity = 216}));
    tip->addChild(widgets::label("Tip: you can disable violence in Settings menu", {.font = 0,
                                                                                    .outlined = true,
                                                                                    .outline = {0, 0, 0, 128},
                                                                                    .kerning = 1,
                                                                                    .lineHeight = 46,
                                                                                    .maxWidth = 320,
                                                                                    .position = {0, 10}}));
    return tip;
}

} // namespace

MenuCounters::MenuCounters(Node& menu)
    : m_crystals(menu.addChild(createCrystalCounter())),
      m_coins(menu.addChild(createCoinCounter())),
      m_levelBar(
          menu.addChild(widgets::place(ChestBar::create(false), {.position = levelBarPosition(), .z = 100'000'000}))),
      m_tip(menu.addChild(createViolenceTip()))
{}

void MenuCounters::reset()
{
    // The fade is stopped before the alpha is cleared, or a tween still running would bring the
    // tip back.
    tweener().killTweensOf(m_lifetime);
    m_tipAlpha = 0.f;
    updateCoinText();
    m_levelBar->updateProgress(1, true);
}

void MenuCounters::updateCoinText()
{
    // The counter and the level bar show the same amount and are refreshed together. Code that
    // changes it while the menu is up has to call this, since update doesn't.
    m_coins->setText(std::to_string(UpgradeManager::instance->getExp()));
    m_levelBar->updateCoinText();
}

void MenuCounters::showViolenceTip()
{
    // The tip fades in from its current alpha within 400 ms and then stays; in this class only
    // reset takes it away.
    animate(m_lifetime, 400, Ease::QuadInOut).to(m_tipAlpha, 1.f);
}

void MenuCounters::update(float dt, bool visible)
{
    const UpgradeManager& wallet = *UpgradeManager::instance;
    m_crystals->setVisible(visible);
    m_crystals->setText(std::to_string(wallet.getCrystalls()));

    m_levelBar->update(dt);
    // Either value is enough, so a player who has gained a level still sees the bar with the
    // amount at 0. A new player with neither sees none.
    m_levelBar->setVisible(visible && (wallet.getExp() > 0 || wallet.getLevel() > 0));

    // The bar's visibility must be settled first, because the tip appears only together with it. A
    // player without a bar sees no tip, even after showViolenceTip.
    m_tip->setVisible(m_levelBar->isVisible() && m_tipAlpha > 0);
    // The alpha runs from 0 to 1 and the opacity from 0 to 255, so halfway through the fade it is
    // about 127.
    m_tip->setOpacity(m_tipAlpha * 255);
}
