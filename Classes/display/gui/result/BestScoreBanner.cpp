/*
 * Waits a moment after arm() and then adds fireworks and a ribbon with its title as children.
 * update() counts the wait down and calls celebrate() in the frame where it reaches zero; after
 * that it returns early until arm() is called again.
 */
#include "display/gui/result/BestScoreBanner.h"

#include "LevelScene.h"
#include "display/animation/AnimatedNode.h"
#include "display/fx/FireworkParticle.h"
#include "display/gui/Widgets.h"
#include "display/gui/result/ResultStyle.h"

namespace {

constexpr float WAIT_SECONDS = 0.6f;
constexpr int ROCKETS_PER_BURST = 18;
constexpr float FIREWORKS_DELAY = 0.05f;

} // namespace

void BestScoreBanner::arm()
{
    m_wait = WAIT_SECONDS;
}

void BestScoreBanner::update(float dt)
{
    if (m_wait <= 0)
        return;
    m_wait -= dt;
    if (m_wait <= 0)
        celebrate();
}

void BestScoreBanner::celebrate()
{
    FireworkParticle::spawnParticles(widgets::onScreen(0.5f, 0.2f), addChild(Node::create()), ROCKETS_PER_BURST,
                                     LevelScene::instance, FIREWORKS_DELAY);

    AnimatedNode* ribbon = addChild(AnimatedNode::create("best score"));
    ribbon->setPosition(m_ribbonPosition);
    ribbon->stopAtLastFrame();
    // Hangs on the ribbon's own layer, so the title follows its animation.
    ribbon->getPart("Layer 1")->addChild(ResultStyle::greenTitle("New best score!", 1.f), 100'000);
}
