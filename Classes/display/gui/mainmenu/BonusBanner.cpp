/*
 * Shows the score bonus on an animated cloth and keeps it current. refresh() runs each frame: it
 * compares the service's bonus with m_shownBonus, and a change first sends a hanging banner away,
 * then brings it down with the new text. The animation's current frame serves as the state, and
 * the stop actions set in the constructor hold it at the hanging and gone frames.
 */
#include "display/gui/mainmenu/BonusBanner.h"

#include "display/animation/AnimatedNode.h"
#include "display/gui/Widgets.h"
#include "social/SocialManager.h"

using namespace engine;

namespace {

constexpr int HANGING_FRAME = 24;
constexpr int LEAVING_FRAME = 26;
constexpr int OUT_OF_SIGHT_FRAME = 40;
constexpr int GONE_FRAME = 43;
constexpr float REQUEST_INTERVAL = 0.3f;

/// The animation is mirrored, so its lettering is mirrored back.
Label* lettering(std::string_view text, int font, Vec2 scale, Vec2 position)
{
    return widgets::label(text, {.font = font,
                                 .outlined = true,
                                 .color = {180, 255, 29},
                                 .outline = {17, 143, 0},
                                 .scale = {-scale.x, scale.y},
                                 .position = position});
}

} // namespace

BonusBanner::BonusBanner() : m_animation(addChild(AnimatedNode::create("Bonus back anim", 1.f / 30)))
{
    widgets::place(this, {.scale = {-0.8f, 0.8f}, .position = widgets::onScreen(0, 1), .z = 290});
    m_animation->addAction(HANGING_FRAME, ActionType::Stop);
    m_animation->addAction(GONE_FRAME, ActionType::Stop);

    // The texts are children of the animation's first part, so they move with the cloth.
    Node* cloth = m_animation->getPart(0);
    m_percent = cloth->addChild(lettering("+10%", 3, {0.8f, 0.85f}, {0, 9}));
    m_percent->setAnchorPoint({0, 0.5f});
    cloth->addChild(lettering("score", 1, {0.8f, 0.8f}, {-78, -60}));
    m_timeLeft = cloth->addChild(lettering("", 1, {0.6f, 0.7f}, {-78, -105}));
    reset();
}

void BonusBanner::reset()
{
    m_animation->gotoAndStop(0);
    setVisible(false);
}

bool BonusBanner::isOut() const
{
    const int frame = m_animation->getCurrentFrame();
    // Frame 0 and the frames after 40 count as away, but only when stopped; a playing banner is
    // out on whatever frame it is.
    return m_animation->isPlaying() || (frame >= 1 && frame <= OUT_OF_SIGHT_FRAME);
}

void BonusBanner::refresh(float dt, bool buttonsShown)
{
    SocialManager& social = *SocialManager::instance;
    m_timeLeft->setText(social.getBonusMinTimeleft());

    const int bonus = social.getTotalBonus();
    // The second half brings back a banner hidden by reset() or held back with the buttons,
    // although its figure is the same.
    if (bonus != m_shownBonus || (bonus > 0 && !isVisible())) {
        if (!isOut()) {
            m_shownBonus = bonus;
            m_percent->setText("+" + std::to_string(bonus) + "%");
            // A bonus that has fallen to 0 takes the banner away rather than showing "+0%".
            setVisible(buttonsShown && bonus > 0);
            if (isVisible())
                m_animation->gotoAndPlay(0);
        } else if (m_animation->getCurrentFrame() == HANGING_FRAME) {
            // m_shownBonus stays as it is, so later refreshes still see the change. From 10 to 15,
            // the banner leaves from frame 26, stops at 43, and only then gets "+15%" and plays
            // from 0.
            leave();
        }
    }

    m_sinceRequest += dt;
    // The time also runs on during a request, so a slow answer is followed by the next request at
    // once.
    if (m_sinceRequest >= REQUEST_INTERVAL && !social.isUpdatingBonuses()) {
        m_sinceRequest = 0.f;
        social.updateBonuses();
    }
}

void BonusBanner::leave()
{
    if (isVisible())
        m_animation->gotoAndPlay(LEAVING_FRAME);
}
