/*
 * Carries one pickup up the shaft, decides when the character has caught it, and pays it out. The
 * constructor picks a wall and a rising speed; each update then moves the pickup, tests for a
 * catch, steers it once the magnet holds it, and retires it above the screen. A catch leads
 * through collect to pay, which counts the item and hands potions and tokens to their owners. The
 * static instance allows one pickup at a time, and the shared character supplies the position and
 * swipe state that the tests depend on.
 */
#include "objects/collectables/CollectableObject.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/Widgets.h"
#include "display/gui/potions/PotionIcon.h"
#include "display/gui/potions/PotionsMenu.h"
#include "engine/core/Log.h"
#include "objects/character/SheepObject.h"
#include "objects/collectables/ExpText.h"
#include "social/GameAnalytics.h"
#include "tween/Animate.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

#include <algorithm>

using namespace engine;

namespace {

/// How a kind of collectable comes up the shaft.
struct Habit {
    // Measured from the nearer side edge: on a screen 640 wide, 85 puts the item at x 85 or 555.
    float wallDistance;
    float speed;
    // Added to the character's inner radius of 66, so a coin is caught within 96 units and a
    // seasonal item within 166.
    float hitRadius;
    int z;
};
constexpr Habit FLOATING{85, 500, 30, ZOrder::COIN_POS};
constexpr Habit SEASONAL{70, 800, 100, ZOrder::COLLECTABLE_POS};

// Below the bottom edge, so that the item rises into view.
constexpr float START_Y = -80;
constexpr float GONE_ABOVE_SCREEN = 100;
constexpr float SWAY_WIDTH = 25;
constexpr float SWAY_SPEED = 2;
constexpr float FADE_PER_SECOND = 3;

/// The magnet takes hold this many hit radii above and below.
constexpr int MAGNET_SPAN = 7;
constexpr float MAGNET_SPEED = 1300;
// The share of the gap to the wanted velocity that one update closes: from 0 towards 1300 it gives
// 1105, then 1270.75.
constexpr float MAGNET_PULL_PER_FRAME = 0.85f;

constexpr float ITEM_TUTORIAL_DELAY = 1.5f;

const CollectablesConfig& config()
{
    return GameConfig::getInstance()->collectables();
}

} // namespace

CollectableObject::CollectableObject(CollectableType type) : m_type(type)
{
    check(!instance);
    instance = this;
    setObjectType(GameObjectType::CollectableItem);

    const Habit& habit = isSeasonal() ? SEASONAL : FLOATING;
    // The draw is made for coins alone; pay later turns the result into the larger amount.
    m_triple = type == CollectableType::Coin && GameUtils::random() < config().tripleCoinProbability;
    const bool left = GameUtils::random() >= 0.5f;
    m_side = left ? SheepSwipeDirection::Left : SheepSwipeDirection::Right;
    m_baseX = left ? habit.wallDistance : GameUtils::screenWidth - habit.wallDistance;

    init(LevelScene::instance->addChild(widgets::group({.position = {m_baseX, START_Y}, .z = habit.z})));
    addPictures(*m_sprite);
    if (type == CollectableType::Coin)
        addSparkles();
    vy = habit.speed * GameUtils::screenIpadFactor;
}

CollectableObject::~CollectableObject()
{
    if (instance == this)
        instance = nullptr;
}

float CollectableObject::getHitRadius() const
{
    return (isSeasonal() ? SEASONAL : FLOATING).hitRadius;
}

float CollectableObject::getMagnetRadius() const
{
    return 3 * getHitRadius() * GameUtils::screenIpadFactor;
}

void CollectableObject::update(float dt)
{
    // Travel, sway and fade share this slowed step, so they come to rest together as the end
    // animation takes over.
    const float step = SheepObject::slowedByDeath(dt);
    GameObject::update(step);
    // sway writes x directly and would undo the magnet's steering, so it stops once the magnet has
    // hold.
    if (!m_magnet && !isSeasonal())
        sway(step);
    checkCatch();

    LevelScene& level = *LevelScene::instance;
    if (sheep->y < y && AppScene::instance->tutorial.needCoinTutorial && !isSeasonal()) {
        level.showCoinTutorial();
        m_coinTutorialShown = true;
    }
    if (y > GameUtils::screenHeight + GONE_ABOVE_SCREEN) {
        prepareToDestruction();
        ++level.missedCollectables;
        m_sprite->setVisible(false);
    }
    // Comes after the move and the catch test, so the new velocity takes effect on the next
    // update.
    if (m_magnet && !m_collected)
        flyToSheep();
    if (sheep->isDead()) {
        m_alpha = std::max(m_alpha - FADE_PER_SECOND * step, 0.f);
        m_sprite->setOpacity(m_alpha * 255);
    }
}

// The phase runs between -1 and 1 and turns back just past either end, which takes about a second
// each way. Phase 0 gives place 0.5 and no offset, so the item starts on its base line and swings
// 25 units to each side. The clamp hides the small overshoot before a turn.
void CollectableObject::sway(float dt)
{
    m_swayPhase += SWAY_SPEED * m_swayDirection * dt;
    if (m_swayPhase * m_swayDirection > 1)
        m_swayDirection = -m_swayDirection;
    const float place = std::clamp((m_swayPhase + 1) / 2, 0.f, 1.f);
    setPos(m_baseX + SWAY_WIDTH * ease(Ease::QuadInOut, place, -1, 2, 1), y);
}

// A plain jump through the item does not pick it up: it takes a swipe, or a magnet that an earlier
// swipe set off. The magnet test looks at m_collected again because collect may just have set it.
void CollectableObject::checkCatch()
{
    const float reach = getHitRadius() + SheepObject::INNER_RADIUS;
    if (!m_collected && (sheep->swiping || m_magnet) && getPos().distanceTo(sheep->getPos()) < reach)
        collect();
    if (!m_collected && !isSeasonal() && sheep->swiping && getMagnetDistanceToSheep() < reach)
        m_magnet = true;
}

// Measures from the character to the closest of a column of points through the item, one hit
// radius apart. With a spacing of 30 and the character 100 higher, the third point, at 90, is
// used, leaving 10 units of height. Within seven steps, it is therefore mostly the sideways
// distance that counts.
float CollectableObject::getMagnetDistanceToSheep() const
{
    const float spacing = getHitRadius() * GameUtils::screenIpadFactor;
    const float nearest = std::clamp<float>(std::round((sheep->y - y) / spacing), -MAGNET_SPAN, MAGNET_SPAN);
    return sheep->getPos().distanceTo({x, y + nearest * spacing});
}

void CollectableObject::flyToSheep()
{
    const Vec2 wanted = (sheep->getPos() - getPos()).normalized() * MAGNET_SPEED;
    vx = std::lerp(vx, wanted.x, MAGNET_PULL_PER_FRAME);
    vy = std::lerp(vy, wanted.y, MAGNET_PULL_PER_FRAME);
}

void CollectableObject::collect()
{
    LevelScene& level = *LevelScene::instance;
    ++level.framePickups;
    AppScene::instance->tutorial.lowCoinFailCount = 0;
    // Keeps checkCatch from paying a second time and stops the steering.
    m_collected = true;

    if (isPotion(m_type))
        SaveManager::instance->saveInt("hasEverCollectedPotion", 1);
    // The count goes up when an item is caught, whatever its key says, and the tutorial is
    // prepared on the first.
    if (isSeasonal() && SaveManager::instance->increment("collectablesItemSpawnedCount") == 1)
        level.prepareToShowCollectablesTutorial(ITEM_TUTORIAL_DELAY);
    if (m_coinTutorialShown)
        level.hasCollectedTutorialCoin = true;

    prepareToDestruction();
    m_sprite->setVisible(false);
    playCollectAnimation();
    pay();
}

// A seasonal item is only counted here; the main menu adds it to the collection.
void CollectableObject::pay()
{
    if (m_type == CollectableType::Coin) {
        payCoins(m_triple ? config().tripleCoinCollectableAmount : config().coinCollectablesAmount);
        // Coins leave here because payCoins does its own counting; going on would count the pickup
        // again.
        return;
    }

    LevelScene::countCollected(m_type, 1);
    if (isPotion(m_type)) {
        // The cast relies on each potion having the same value in both enums, and the isPotion
        // test keeps other kinds out.
        PotionsMenu::instance->getIcon(static_cast<PotionType>(m_type))->addAmount(1);
    } else if (m_type == CollectableType::Token) {
        UpgradeManager::instance->addTokens(1);
        GameAnalytics::sendResourceEvent(GA_Flow::Source, GA_Currency::Tokens, 1, GA_ItemType::Collectable, "Gameplay");
        SaveManager::instance->flush();
    }
}

void CollectableObject::payCoins(int coins)
{
    LevelScene::countCollected(CollectableType::Coin, coins);
    if (PotionsMenu::instance->potionIsActive(PotionType::Score))
        coins = static_cast<int>(std::lround(static_cast<float>(coins) * config().scorePotionMultiplier));
    LevelScene::instance->createObject<ExpText>(coins, sheep->getPos(), false);
}
