/*
 * Blends two tweened motions into one offset for the scenery's parts: a drift that runs back and
 * forth between 0 and 1, and a burst of swings that shrink as they go. Each tween starts its
 * successor when it ends, until stop() kills the chain or the shakes are used up. The tweens
 * change only numbers, which apply() turns into positions.
 */
#include "display/gui/mainmenu/ScenerySway.h"

#include "display/animation/AnimatedNode.h"
#include "tween/Animate.h"

using namespace engine;

namespace {

constexpr float DRIFT_MS = 8050.f;
constexpr float DRIFT_TOP = 21.f;
constexpr float DRIFT_DISTANCE = 63.f;
constexpr float BACK_PARALLAX = 0.2f;

constexpr int SHAKES = 11;
constexpr float SHAKE_MS = 70.f;
constexpr float SHAKE_RANGE = 0.14f;
constexpr float SHAKE_AMPLITUDE = 8.f;
constexpr float SHAKE_DECAY = 0.7f;

} // namespace

void ScenerySway::start()
{
    stop();
    m_shake = 0.f;
    // A stop() in mid-tremor leaves the count above zero, so it is cleared here, or isShaking()
    // would stay true.
    m_shakesLeft = 0;
    tweenBack();
}

void ScenerySway::stop()
{
    tweener().killTweensOf(m_lifetime);
}

void ScenerySway::tweenBack()
{
    // The time is in proportion to the distance left: from 0.25 the target is 1 and the leg takes
    // 0.75 * 8050 = 6037.5 ms.
    const float target = m_drift < 0.5f ? 1.f : 0.f;
    animate(m_lifetime, std::abs(target - m_drift) * DRIFT_MS, Ease::QuadInOut).to(m_drift, target).then([this] {
        tweenBack();
    });
}

void ScenerySway::shake()
{
    m_shakesLeft = SHAKES;
    m_low = -SHAKE_RANGE;
    m_high = SHAKE_RANGE;
    m_amplitude = SHAKE_AMPLITUDE;
    m_shake = 0.f;
    nextShake();
}

void ScenerySway::nextShake()
{
    if (m_shakesLeft == 0) {
        m_shake = 0.f;
        return;
    }
    animate(m_lifetime, SHAKE_MS).to(m_shake, m_shake > 0 ? -1.f : 1.f).then([this] { nextShake(); });
    // The odd counts shrink the swing from both ends. The first takes -0.14..0.14 to a high of
    // 0.056 and then a low of -0.0812, and the amplitude from 8 to 5.6.
    if (m_shakesLeft-- % 2 == 1) {
        m_high = m_low + (m_high - m_low) * SHAKE_DECAY;
        m_low = m_high + (m_low - m_high) * SHAKE_DECAY;
        m_amplitude *= SHAKE_DECAY;
    }
}

void ScenerySway::apply(AnimatedNode& scenery) const
{
    const float phase = (m_shake + 1) / 2;
    const float height = m_low + phase * (m_high - m_low) + m_drift;
    // Before any tremor, a drift of 0 gives y = 21 and a drift of 1 gives 21 - 63 = -42.
    const Vec2 shift{isShaking() ? phase * m_amplitude : 0.f, DRIFT_TOP - height * DRIFT_DISTANCE};

    for (int index = 0; index < scenery.getPartCount(); ++index) {
        Node* part = scenery.getPart(index);
        const std::string& name = scenery.getAnimationData().getLayer(index).flashName;
        if (part && name != "gradient")
            part->setPosition(part->getPosition() + (name == "back" ? Vec2{0, shift.y * BACK_PARALLAX} : shift));
    }
}
