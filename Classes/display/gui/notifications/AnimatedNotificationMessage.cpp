/*
 * Drives a banner through marked stretches of one animation: it swings in up to SHOWN, taps play
 * the stretches that open and close the hint, and leave() plays from LEAVE to the last frame,
 * where update() kills the banner. init() sets its place and a delay, which update() counts down
 * before the swing starts. Whether the hint is open and how far down the banner can be clicked
 * change together.
 */
#include "display/gui/notifications/AnimatedNotificationMessage.h"

#include "display/animation/AnimatedNode.h"
#include "display/gui/Widgets.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "display/gui/notifications/SliceNotificationMessage.h"
#include "tween/Animate.h"

using namespace engine;

namespace {

// Frames of "banner score anim".
constexpr int SHOWN = 13;
constexpr int OPEN_HINT = 15;
constexpr int HINT_OPEN = 24;
constexpr int CLOSE_HINT = 26;
constexpr int HINT_CLOSED = 37;
constexpr int LEAVE = 39;

constexpr const char* FACE_PART = "Layer 1";
constexpr const char* HINT_PART = "Layer 3";

constexpr float HINT_CLICK_BOTTOM_FACTOR = -1.7f;

float roomTakenByStrips()
{
    const int strips = NotificationMenu::instance->getActiveMessageCount(NotificationMessageLayer::Strips);
    constexpr float STRIDE = SliceNotificationMessage::HEIGHT + SliceNotificationMessage::SPACING;
    // The extra 15 separates the banners from the strips, so it is left out when there are none.
    return strips > 0 ? static_cast<float>(strips) * STRIDE + 15 : 0.f;
}

} // namespace

AnimatedNotificationMessage::AnimatedNotificationMessage(NotificationMessageType type, Skin skin)
    : BaseNotificationMessage(
          type, {.layer = NotificationMessageLayer::Banners, .height = 150, .spacing = 10, .hideDelayMs = 350}),
      m_animation(addChild(AnimatedNode::create("banner score anim", 1.f / 30))),
      m_hintTab(face().addChild(widgets::place(Sprite::create(), {.position = {-380, -62}, .z = 11'000})))
{
    // Each stretch needs a stop at its end, or the swing in would run on into the hint. The stops
    // also let isAtRest() tell a finished stretch from a running one.
    for (const int frame : {SHOWN, HINT_OPEN, HINT_CLOSED, m_animation->getLastFrame()})
        m_animation->addAction(frame, ActionType::Stop);
    m_animation->gotoAndStop(0);
    setSkin(skin);
}

void AnimatedNotificationMessage::init(int order, SocialEvent::Parameters details)
{
    setZOrder(-order);
    attachAndReport(std::move(details));

    // One random number sets both tilt and x: 0 gives -2.5 degrees and 8 beyond the screen's
    // width, 1 gives 2.5 degrees and 25.
    const float askew = GameUtils::random();
    setRotation(5 * askew - 2.5f);
    m_place.x = GameUtils::screenWidth + 8 + 17 * askew;
    m_place.y = GameUtils::screenHeight - getStride() * static_cast<float>(order + 1) - roomTakenByStrips();
    m_targetY = m_place.y;

    m_animation->gotoAndStop(0);
    m_animation->setVisible(false);
    m_animation->scheduleUpdate();
    // Banners come in one after another: order 0 waits 0.3 s, order 2 waits 1 s.
    m_showDelay = static_cast<float>(order) * 0.35f + 0.3f;
    m_hintOpen = false;
    m_clickBottomFactor = -HALF;
}

void AnimatedNotificationMessage::update(float dt)
{
    BaseNotificationMessage::update(dt);
    if (!m_animation->isPlaying() && m_animation->getCurrentFrame() == m_animation->getLastFrame())
        kill();

    if (m_showDelay > 0.f) {
        // Only the update that takes the delay to zero or below starts the swing; after that the
        // outer test fails.
        m_showDelay -= dt;
        if (m_showDelay <= 0.f) {
            m_animation->setVisible(true);
            m_animation->gotoAndPlay(0);
        }
    }
    m_hintTab->setVisible(!m_hintOpen && hintAllowed());
}

void AnimatedNotificationMessage::leave(int /*direction*/)
{
    // This cancels a swing still to come, which would otherwise restart the animation from frame 0
    // while the banner leaves.
    m_showDelay = -1.f;
    m_animation->gotoAndPlay(LEAVE);
    animate(this, 500, Ease::QuartIn).to(m_place.x, m_place.x + 500);
}

void AnimatedNotificationMessage::clickCallback()
{
    if (!hintAllowed())
        return;

    if (m_hintOpen)
        hideInfo();
    else
        showInfo();
}

void AnimatedNotificationMessage::showInfo()
{
    if (!isAtRest())
        return;

    // The hint still counts as closed here, so a hideInfo() on this banner would return at once.
    // Setting m_hintOpen earlier would lose that.
    NotificationMenu::instance->hideAllAnimInfos();
    m_animation->gotoAndPlay(OPEN_HINT);
    m_hintOpen = true;
    m_clickBottomFactor = HINT_CLICK_BOTTOM_FACTOR;
    // Banners are stacked by negative order, so an open hint needs a higher z to lie over its
    // neighbours.
    setZOrder(NotificationMenu::instance->getMaxAnimZ() + 1);
    reportMessageEvent("Show Notification Hint", "Notification", "Show");
}

void AnimatedNotificationMessage::hideInfo()
{
    // Taps during a fold are dropped, which keeps m_hintOpen in step with the frames.
    if (!isAtRest() || !m_hintOpen)
        return;

    m_animation->gotoAndPlay(CLOSE_HINT);
    m_hintOpen = false;
    m_clickBottomFactor = -HALF;
    reportMessageEvent("Hide Notification Hint", "Notification", "Hide");
}

bool AnimatedNotificationMessage::isAtRest() const
{
    // The delay is tested too, since a banner waiting for its turn also stands still, on frame 0.
    return isShown() && !isHiding() && m_showDelay <= 0.f && !m_animation->isPlaying();
}

void AnimatedNotificationMessage::setSkin(Skin skin)
{
    const int index = static_cast<int>(skin);
    m_animation->setPartSkin(FACE_PART, index);
    // File numbers start at 1: Skin::Overall has index 1 and takes "banner score pause0002.png".
    m_hintTab->setSpriteFrame("banner score pause000" + std::to_string(index + 1) + ".png");
}

Node& AnimatedNotificationMessage::face() const
{
    return *m_animation->getPart(FACE_PART);
}

Node& AnimatedNotificationMessage::hintPanel() const
{
    return *m_animation->getPart(HINT_PART);
}
