/*
 * Plays one item's trip in two chained animations: after its delay it springs to a random perch,
 * then shrinks and fades into the achievements button, makes that blink and removes itself. The
 * animations change only x, y, m_scale and m_alpha; update() carries these over to the sprite each
 * frame.
 */
#include "display/gui/mainmenu/CollectableMenuIndicator.h"

#include "LevelScene.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "objects/collectables/CollectableObject.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

constexpr Vec2 START{150, -90};
/// The buttons' positions are counted from their column, which stands about this high.
constexpr Vec2 COLUMN_OFFSET{0, 90};
constexpr float SCALE = 0.9f;

} // namespace

CollectableMenuIndicator::CollectableMenuIndicator(float delay)
    : GameObject(CollectableObject::getSpriteByType(CollectableType::SeasonItem, 0, true, LevelScene::lastGameSkin),
                 MainMenu::instance)
{
    MainMenu::instance->addChild(getSprite(), 100'000)->setCascadeOpacity(true);
    // Lets x and y use the buttons' own coordinates, so the flight can aim at a button's position
    // directly.
    spriteOffset = COLUMN_OFFSET;
    GameObject::setPos(START);
    m_sprite->setVisible(false);

    const Vec2 perch{START.x - 20 + 130 * GameUtils::random(), 40 + 100 * GameUtils::random()};
    // Animation times are in milliseconds, hence the factor: a delay of 0.605 becomes 605. The
    // sprite stays invisible until it has passed.
    animate(this, 800, Ease::ElasticOut)
        .to(x, perch.x)
        .to(y, perch.y)
        .after(delay * 1000)
        .onDelayEnd([this] { m_sprite->setVisible(true); })
        .then([this] { onSpawnFinished(); });
}

void CollectableMenuIndicator::onSpawnFinished()
{
    // Read once as the second animation is set up, so a button that moves later is not followed.
    const Vec2 button = MainMenu::instance->getAchievementsButton()->getPosition();
    animate(this, 300, Ease::QuadInOut)
        .to(x, button.x)
        .to(y, button.y)
        .to(m_scale, 0.4f)
        .to(m_alpha, 0.25f)
        .after(900)
        .then([this] { onMenuFinished(); });
}

void CollectableMenuIndicator::onMenuFinished()
{
    MainMenu::instance->blinkAchievementButton();
    prepareToDestruction();
}

void CollectableMenuIndicator::update(float dt)
{
    GameObject::update(dt);
    syncSpritePosition();
    m_sprite->setScale(m_scale * SCALE);
    m_sprite->setOpacity(m_alpha * 255);
}
