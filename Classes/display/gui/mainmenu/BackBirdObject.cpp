/*
 * Makes a bird with a random size, starting frame and speed, and lets it fly straight until it is
 * well off the screen. The main menu must exist with its scenery, because the sprite goes into the
 * bird layer there.
 */
#include "display/gui/mainmenu/BackBirdObject.h"

#include "AppScene.h"
#include "display/animation/AnimatedNode.h"
#include "display/animation/SeasonFrameSelector.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

constexpr float SPEED = 45.f;

Node* createBird()
{
    AnimatedNode* bird = AnimatedNode::create("birds back", 0, SeasonFrameSelector(AppScene::instance->getSeason()));
    const float size = 0.75f + 0.6f * GameUtils::random();
    bird->setScale(0.3f * size, 0.5f * size);
    bird->setRandomFrame();
    bird->enableInterpolation(false);
    // Jumping from the last frame to 0 keeps the wings beating without end.
    bird->addAction(bird->getLastFrame(), ActionType::GotoAndPlay, 0);
    return MainMenu::instance->getBirdParent()->addChild(bird, 450);
}

} // namespace

BackBirdObject::BackBirdObject(Vec2 position, Vec2 heading) : GameObject(createBird(), MainMenu::instance)
{
    GameObject::setPos(position);
    // A random value of 0.5 gives exactly SPEED; lower and higher ones spread the flock out.
    const Vec2 velocity = heading * (SPEED * (0.9f + 0.2f * GameUtils::random()));
    vx = velocity.x;
    vy = velocity.y;
}

void BackBirdObject::update(float dt)
{
    GameObject::update(dt);
    if (getScreenXFactor() > 2 || getScreenYFactor() > 2)
        prepareToDestruction();
}
