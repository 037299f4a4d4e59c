// How the collectables look, in the shaft and as icons.

#include "objects/collectables/CollectableObject.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/animation/AnimatedNode.h"
#include "display/animation/SeasonFrameSelector.h"
#include "display/fx/AreSpawnParticles.h"
#include "display/gui/Widgets.h"
#include "display/gui/potions/PotionIcon.h"
#include "objects/SinglePlayDisplayObject.h"
#include "objects/character/SheepObject.h"
#include "objects/collectables/CollectablesJumpObject.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

using namespace engine;

namespace {

constexpr Vec2 TOKEN_ANCHOR{0.41f, 0.5f};
constexpr std::array<const char*, SEASON_COUNT> ITEM_PICTURES{"collectables sarcophagus", "collectables crystall",
                                                              "collectables fern", "collectables shroom"};

bool isInRightHalf(float x)
{
    return x > GameUtils::screenWidth / 2;
}

// In the shaft the item has two layers, so that one can take on the colour mood while the other keeps its own.
Node* createSeasonItem(Season season, bool small, bool mirrored)
{
    Node* item = widgets::group({.scale = {mirrored ? -1.f : 1.f, 1}});
    if (small) {
        item->addChild(widgets::sprite(CollectableObject::getItemIconName(season)));
    } else {
        const std::string name = ITEM_PICTURES.at(seasonIndex(season));
        item->addChild(widgets::sprite(name + "_c.png"));
        item->addChild(widgets::sprite(name + ".png", {.opacity = 170}));
    }
    return item;
}

void playOnce(AnimatedNode* animation, Vec2 position, int z)
{
    animation->setPosition(position);
    LevelScene::instance->addChild(animation, z);
    LevelScene::instance->createObject<SinglePlayDisplayObject>(animation, 1, 0.f);
}

} // namespace

std::string CollectableObject::getItemIconName(Season season)
{
    return "collectables_small000" + std::to_string(seasonIndex(season) + 1) + ".png";
}

Node* CollectableObject::getSpriteByType(CollectableType type, float atX, bool small, std::optional<Season> season)
{
    if (isPotion(type))
        return PotionIcon::getSpriteByType(static_cast<PotionType>(type));
    if (type == CollectableType::Coin)
        return widgets::sprite("coin_sprite.png");
    if (type == CollectableType::Token)
        return widgets::sprite("wheel token0001.png", {.anchor = TOKEN_ANCHOR});
    return createSeasonItem(season.value_or(AppScene::instance->getSeason()), small, isInRightHalf(atX));
}

void CollectableObject::addPictures(Node& node) const
{
    if (isSeasonal()) {
        node.addChild(getSpriteByType(m_type, m_baseX));
    } else if (m_triple) {
        for (const float angle : {0.f, 120.f, 240.f}) {
            Vec2 offset{0, 25};
            GameUtils::rotatePoint(offset, angle);
            node.addChild(widgets::place(getSpriteByType(m_type), {.scale = 0.55f, .position = offset}));
        }
    } else if (m_type == CollectableType::Coin) {
        node.addChild(getSpriteByType(m_type))->setScale(0.75f);
    } else {
        node.addChild(getSpriteByType(m_type))->setScale(0.63f);
        node.addChild(widgets::sprite("collect back.png", {.position = {0, -9}, .z = -100}));
    }
}

void CollectableObject::addSparkles()
{
    const AreSpawnParticles::Style style{.animation = "coin spark anim",
                                         .radius = 30,
                                         .interval = {0.015f, 0.08f},
                                         .scale = {0.4f, 1.1f},
                                         .depth = {ZOrder::COIN_POS + 50, ZOrder::COIN_POS + 100},
                                         .verticalAcceleration = GameUtils::GRAVITY};
    LevelScene::instance->createObject<AreSpawnParticles>(style, this, LevelScene::instance);
}

void CollectableObject::playCollectAnimation()
{
    if (!isSeasonal()) {
        AnimatedNode* flash = AnimatedNode::create("collect anim", 1.f / 20);
        GameUtils::setRecursiveAddBlending(flash);
        flash->setScale(1.3f);
        playOnce(flash, getPos(), m_sprite->getZOrder() + 1);
        return;
    }

    const SeasonFrameSelector skins(AppScene::instance->getSeason(), false, true);
    AnimatedNode* dust = AnimatedNode::create("collectablse dust anim", 1.f / 24, skins);
    dust->setScaleX(isInRightHalf(x) ? -1 : 1);
    playOnce(dust, getPos(), ZOrder::COIN_POS + 1);
    sheep->placeHitBlood(SheepObject::NO_OBSTACLE, false, true);
    LevelScene::instance->createObject<CollectablesJumpObject>(getPos());
}
