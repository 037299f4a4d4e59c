/*
 * Shows the shield bubble at full strength while the potion is active, then blinks and fades it
 * out. enable resets the look, disable only starts the blink timer, and update counts that down
 * and hands over to fade.
 */
#include "display/fx/ShieldSprite.h"

#include "LevelScene.h"
#include "display/gui/Widgets.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/potions/PotionsMenu.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"

namespace {

constexpr int DEPTH = 1000;
constexpr float BUBBLE_SCALE = 3.4f;
constexpr float BLINK_SECONDS = 2;
constexpr float BLINKS_PER_SECOND = 10;
constexpr float FADE_OUT_MS = 350;
constexpr float SQUASH_MS = 130;

} // namespace

ShieldSprite::ShieldSprite()
    : PotionEffect(PotionType::Shield, DEPTH), m_bubble(addChild(widgets::sprite("shield1.png")))
{
    GameUtils::setRecursiveAddBlending(m_bubble);
}

void ShieldSprite::enable()
{
    PotionEffect::enable();
    // A fade-out still running would otherwise pull the new bubble's alpha back to zero.
    tweener().killTweensOf(this);
    m_alpha = 1;
    m_blinkTimer = -1;
    m_stretch = {1, 1};
    if (!LevelScene::instance && !PotionsMenu::instance->getIsActive())
        squash();
}

void ShieldSprite::squash()
{
    m_stretch = {0.8f, 1.2f};
    animate(this, SQUASH_MS).to(m_stretch.x, 1.1f).to(m_stretch.y, 0.9f).inRealTime().then([this] {
        animate(this, SQUASH_MS).to(m_stretch.x, 1).to(m_stretch.y, 1).inRealTime();
    });
}

void ShieldSprite::disable()
{
    PotionEffect::disable();
    const bool switchedOff = MainMenu::instance->getIsActive() || PotionsMenu::instance->getIsActive();
    // When a menu is open the potion was merely switched off, so the timer runs out almost at once
    // and the fade follows.
    m_blinkTimer = switchedOff ? 0.01f : BLINK_SECONDS;
}

void ShieldSprite::update(float dt)
{
    PotionEffect::update(dt);
    // Blinking changes this copy alone, so the later fade starts from the untouched m_alpha.
    float alpha = m_alpha;
    if (m_blinkTimer > 0) {
        m_blinkTimer -= dt;
        if (m_blinkTimer <= 0)
            fade(m_alpha, 0, FADE_OUT_MS);
        // At 1.95 s left the product truncates to 19, which is odd and gives half opacity; at 1.85
        // s it is 18 and gives full.
        alpha = static_cast<int>(m_blinkTimer * BLINKS_PER_SECOND) % 2 == 1 ? 0.5f : 1;
    }
    m_bubble->setOpacity(alpha * 255);
    const engine::Vec2 scale = m_stretch * (getBaseScale() * BUBBLE_SCALE);
    m_bubble->setScale(scale.x, scale.y);
    setVisible(m_alpha > INVISIBLE_ALPHA);
}
