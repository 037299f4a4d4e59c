/*
 * Draws the splash and the praise word from plain float members. showSplash() and stampWord()
 * start tweens on those members, and update() copies them to the nodes every frame, so nothing
 * moves unless update() runs.
 */
#include "display/gui/result/PraiseCorner.h"

#include "display/gui/Widgets.h"
#include "display/gui/result/ResultRules.h"
#include "tween/Animate.h"
#include "upgrade/SaveManager.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Vec2 WORD_POSITION{-124, -24};
constexpr float WORD_SCALE = 0.7f;
constexpr float SPLASH_AROUND_WORD = 90.f;

} // namespace

PraiseCorner::PraiseCorner(float damage, Size photoSize)
    : m_splash(addChild(widgets::sprite("blood corner.png", {.anchor = Vec2{1, 1}, .scale = 1.2f}))),
      m_wordOffset(Vec2{photoSize.width, photoSize.height} * -0.4f)
{
    const Praise& praise = ResultRules::praiseFor(damage);
    m_word = addChild(widgets::label(
        praise.text, {.outlined = true, .color = praise.color, .outline = praise.outline, .scale = WORD_SCALE}));

    // A short word needs less of the splash, and the rest is pushed off the screen.
    const float spare =
        std::max(0.f, m_splash->getBoundingBox().width - SPLASH_AROUND_WORD - m_word->getBoundingBox().width);
    // With a splash 400 wide and a word 150 wide, 400 - 90 - 150 = 160 is spare. The whole corner
    // moves 160 to the right, and the word rests 80 further left, in the middle of what is still
    // visible.
    setPosition(widgets::onScreen(1, 1) + Vec2{spare, 0});
    m_restingOffsetX = -spare / 2;
}

void PraiseCorner::update(float /*dt*/)
{
    setVisible(SaveManager::instance->isBloodyHurtsEnabled());
    m_splash->setOpacity(m_splashAlpha * 255);
    widgets::place(m_word, {.scale = m_wordScale,
                            .rotation = m_wordRotation,
                            .position = WORD_POSITION + m_wordOffset,
                            .opacity = m_wordAlpha * 255});
}

void PraiseCorner::showSplash()
{
    animate(this, 350, Ease::QuartInOut).to(m_splashAlpha, 1.f).inRealTime();
}

void PraiseCorner::stampWord()
{
    // The word shrinks from 3 to 0.7 while it turns upright and flies in from its offset.
    animate(this, 300, Ease::QuintIn)
        .to(m_wordAlpha, 1.f)
        .to(m_wordScale, WORD_SCALE)
        .to(m_wordRotation, 0.f)
        .to(m_wordOffset.x, m_restingOffsetX)
        .to(m_wordOffset.y, 0.f);
}
