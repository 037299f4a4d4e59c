#include "objects/FriendScoreInfo.h"

#include "LevelScene.h"
#include "display/gui/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

using namespace engine;

namespace {

constexpr float AVATAR_WIDTH = 54;
constexpr float SPEED = LevelScene::WALL_SPEED * 0.55f;
constexpr float LIFE_IN_SCREENS = 150;

} // namespace

FriendScoreInfo::FriendScoreInfo(const std::string& name, std::string avatarName)
    : m_avatarName(std::move(avatarName)), m_avatarLoaded(spriteFrames().find(m_avatarName) != nullptr)
{
    Node* node = LevelScene::instance->addChild(widgets::group({.z = ZOrder::FRIEND_INFO_POS}));
    node->addChild(widgets::sprite("score line.png", {.scale = {1.15f, 1}, .opacity = 165}));
    m_content = node->addChild(widgets::group({.position = {0, 40}}));
    m_content->addChild(widgets::label(name, {.font = 2,
                                              .outlined = true,
                                              .outline = {0, 0, 0, 135},
                                              .anchor = Vec2{0, 0.5f},
                                              .scale = 1.05f,
                                              .position = {63, 0}}));
    m_avatar = m_content->addChild(
        widgets::sprite(m_avatarLoaded ? m_avatarName : "facebook_undefined.png", {.anchor = Vec2{0, 0.5f}}));

    init(node);
    setPos(GameUtils::screenWidth / 2, -100);
    vy = SPEED;
    FriendScoreInfo::update(0);
}

void FriendScoreInfo::update(float dt)
{
    GameObject::update(dt);
    if (y > LIFE_IN_SCREENS * GameUtils::screenHeight)
        prepareToDestruction();
    if (y > GameUtils::screenHeight)
        return;

    if (!m_avatarLoaded && files().exists(m_avatarName))
        loadAvatar();
    if (const float width = m_avatar->getContentSize().width; width > 0)
        m_avatar->setScale(AVATAR_WIDTH / width);
    m_content->setPositionX(-m_content->getCascadeBoundingBox().width / 2);
}

void FriendScoreInfo::loadAvatar()
{
    m_avatarLoaded = true;
    if (Texture* picture = textures().load(m_avatarName))
        m_avatar->setTexture(picture);
}
