/*
 * Changes the live level for a moment, captures it, and then undoes the changes. Run widgets and
 * warnings are hidden, obstacles, lights and walls are posed if an obstacle ended the run, a
 * caption is added and the character is scaled up. takeDeathPhoto() keeps what it needs for the
 * undoing in locals. The rhythm tutorial is the exception: it is disabled and not switched on
 * again here.
 */
#include "objects/character/DeathPhoto.h"

#include "LevelScene.h"
#include "display/gui/Widgets.h"
#include "display/gui/hud/GameHud.h"
#include "display/gui/result/ResultMenu.h"
#include "engine/scene/RenderTexture.h"
#include "objects/character/SheepObject.h"
#include "objects/obstacles/Obstacle.h"
#include "objects/obstacles/ObstacleLight.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "objects/walls/WallObject.h"
#include "utils/GameUtils.h"
#include "utils/MinMaxData.h"

using namespace engine;

namespace {

constexpr MinMaxData ZOOM{1.2f, 1.45f};
constexpr Vec2 CAPTION_OFFSET{0, -205};
constexpr std::uint8_t CAPTION_ALPHA = 148;

/// Hides the visible ones of the nodes that must stay out of the photo, and returns them.
std::vector<Node*> hideClutter(const LevelScene& level)
{
    std::vector<Node*> nodes = level.hud->getRunWidgets();
    for (const auto type : {GameObjectType::ScreenshotHidden, GameObjectType::ObstacleWarning}) {
        for (const GameObject* object : level.getObjectsByType(type))
            nodes.push_back(object->getSprite());
    }
    // Nodes that are already invisible must drop out before the hiding starts, or restoring would
    // reveal them. An object filed under both types is listed twice, which changes nothing, as
    // each pass sets one fixed value.
    std::erase_if(nodes, [](const Node* node) { return !node->isVisible(); });
    for (Node* node : nodes)
        node->setVisible(false);
    return nodes;
}

// A ricochet may be caught right at a wall, which would cover the character.
void poseShaft(const LevelScene& level)
{
    // Each hook called here has its counterpart in restoreShaft(); keep the two functions in step.
    for (Obstacle* obstacle : level.all<Obstacle>())
        obstacle->onBeforeScreenshotTaken();
    for (ObstacleLight* light : level.all<ObstacleLight>())
        light->onBeforeScreenTaken();
    WallObject::instance->onBeforeScreenTaken();
}

void restoreShaft(const LevelScene& level)
{
    for (Obstacle* obstacle : level.all<Obstacle>())
        obstacle->onAfterScreenshotTaken();
    for (ObstacleLight* light : level.all<ObstacleLight>())
        light->onAfterScreenTaken();
    WallObject::instance->onAfterScreenTaken();
}

/// It follows the photo's frame where that is pushed away from the screen's edge.
Label* createCaption(const SheepObject& sheep)
{
    Vec2 frameOffset;
    // The call is made for frameOffset; the rectangle itself is not needed.
    std::ignore = ResultMenu::getScreenshotRect(true, nullptr, frameOffset);
    // With no frame offset, a character at (320, 500) gets its caption at (320, 295).
    return widgets::label("Score: " + std::to_string(ResultMenu::getBonusedScore()),
                          {.font = 2,
                           .outlined = true,
                           .color = {255, 255, 255, CAPTION_ALPHA},
                           .outline = {0, 0, 0, CAPTION_ALPHA},
                           .scale = 0.8f,
                           .position = sheep.getPos() + CAPTION_OFFSET - frameOffset,
                           .z = 100000000});
}

} // namespace

RenderTexture* takeDeathPhoto(LevelScene& level)
{
    const SheepObject& sheep = *level.sheep;
    // One flag decides both the posing and the restoring, so they run as a pair.
    const bool onObstacle = sheep.deathReason == SheepDieReason::ObstacleHit;
    if (RhytmTutorial::instance)
        RhytmTutorial::instance->disable();
    const std::vector<Node*> hidden = hideClutter(level);
    if (onObstacle)
        poseShaft(level);
    Label* caption = level.addChild(createCaption(sheep));
    Node& character = *sheep.getSprite();
    // Kept for restoring, because the zoom is drawn anew for each photo.
    const float scale = character.getScale();
    character.setScale(scale * ZOOM.getValue());

    RenderTexture* photo = RenderTexture::create({GameUtils::screenWidth, GameUtils::screenHeight});
    photo->capture({&level});

    character.setScale(scale);
    caption->removeFromParent();
    if (onObstacle)
        restoreShaft(level);
    for (Node* node : hidden)
        node->setVisible(true);
    return photo;
}
