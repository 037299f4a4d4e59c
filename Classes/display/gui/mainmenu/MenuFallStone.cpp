/*
 * Drops a single stone: the constructor hangs a hidden sprite above the screen with a random size,
 * shade, spin and wait, update() counts the wait down, and comeLoose() then gives it speed and
 * gravity and shows it. Once the stone is far enough below the screen, it asks for its own
 * destruction.
 */
#include "display/gui/mainmenu/MenuFallStone.h"

#include "AppScene.h"
#include "display/animation/AnimatedNode.h"
#include "display/gui/Widgets.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

constexpr float START_ABOVE_SCREEN = 100.f;
constexpr float LOWEST_Y = -200.f;

Node* createStone(const AnimatedNode& scenery)
{
    const AnimationData& data = scenery.getAnimationData();
    const ClipData* clip =
        data.getLayer(data.getLayerByFlashName("rock")).getClipData(seasonIndex(AppScene::instance->getSeason()));
    TintSprite* stone = clip ? widgets::tintSprite(clip->frameName) : make<TintSprite>();
    stone->setBrightness(-0.55f * GameUtils::random());
    return widgets::place(
        stone,
        {.scale = 0.05f + 0.15f * GameUtils::random(), .opacity = 180, .z = scenery.getPart("back")->getZOrder() + 10});
}

} // namespace

MenuFallStone::MenuFallStone(GameScene& menu, AnimatedNode& scenery)
    : GameObject(scenery.addChild(createStone(scenery)), &menu), m_delay(0.00001f + 0.49999f * GameUtils::random())
{
    setObjectType(GameObjectType::MenuFallStone);
    angularSpeed = (6 * GameUtils::random() - 3) * 360;
    // The start is chosen in screen terms and then converted, because the sprite is a child of the
    // scenery, which is itself moved and scaled.
    const Vec2 start = widgets::onScreen(0.15f + 0.6f * GameUtils::random(), 1) + Vec2{0, START_ABOVE_SCREEN};
    GameObject::setPos(scenery.convertToNodeSpace(start));
    m_sprite->setVisible(false);
}

void MenuFallStone::update(float dt)
{
    GameObject::update(dt);
    // The delay starts above zero and stays negative once it has run out, so comeLoose() runs only
    // once.
    if (m_delay >= 0) {
        m_delay -= dt;
        if (m_delay < 0)
            comeLoose();
    }
    if (getScreenY() < LOWEST_Y)
        prepareToDestruction();
}

void MenuFallStone::comeLoose()
{
    gravity = GameUtils::GRAVITY * (1 + 2 * GameUtils::random());
    vy = -200 - 300 * GameUtils::random();
    vx = 300 * GameUtils::random() - 150;
    m_sprite->setVisible(true);
}
